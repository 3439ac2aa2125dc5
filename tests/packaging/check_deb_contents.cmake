# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the current build tree and checks that it carries what a desktop needs.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack --config ${CPACK_CONFIG} -B ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${out}")
endif()

file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK_DIR}, found: ${debs}")
endif()

execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
execute_process(COMMAND ${DPKG_DEB} --field ${debs} Depends OUTPUT_VARIABLE depends)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not read ${debs}")
endif()

set(expected
    ./usr/bin/${PROGRAM_NAME}
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/man/man1/${PROGRAM_NAME}.1.gz
    ./usr/share/man/it/man1/${PROGRAM_NAME}.1.gz
    ./usr/share/doc/${PROGRAM_NAME}/copyright
    ./usr/share/doc/${PROGRAM_NAME}/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${path} is missing from the package:\n${contents}")
    endif()
endforeach()

# The dependencies come from the binary's shared libraries, so Qt must be among them.
if(NOT depends MATCHES "libqt6widgets6")
    message(FATAL_ERROR "Depends does not name the Qt Widgets library: '${depends}'")
endif()
# Qt's own texts in Italian come from Debian's catalogue, which Qt's library packages do not pull in.
if(NOT depends MATCHES "(^|, )qt6-translations-l10n(,|$| )")
    message(FATAL_ERROR "Depends does not name Qt's translations: '${depends}'")
endif()
message(STATUS "package ${debs} holds every expected file; Depends: ${depends}")
