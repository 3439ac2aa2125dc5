# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files before it packs them: each takes SOURCE_DATE_EPOCH as its time
# and permissions that no umask changed, so that the zip and the installer are the same at every
# build of one version.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${staged}")
    set(staged "${CPACK_TEMPORARY_DIRECTORY}")
endif()
if(NOT IS_DIRECTORY "${staged}")
    message(FATAL_ERROR "no staged files in '${staged}'")
endif()
execute_process(COMMAND chmod -R u+rwX,go+rX,go-w "${staged}" COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find "${staged}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
        COMMAND_ERROR_IS_FATAL ANY)
endif()
