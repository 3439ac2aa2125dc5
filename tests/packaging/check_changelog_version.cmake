# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog's newest entry must be this package at the project's version.
#   cmake -DDPKG_PARSECHANGELOG=dpkg-parsechangelog -DCHANGELOG=debian/changelog -DPACKAGE_NAME=name
#         -DVERSION=x.y.z -P check_changelog_version.cmake
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CHANGELOG}
    RESULT_VARIABLE rc OUTPUT_VARIABLE newest ERROR_VARIABLE error)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-parsechangelog cannot read ${CHANGELOG}:\n${error}")
endif()
string(REGEX MATCH "^Source: ([^\n]*)\nVersion: ([^\n]*)\n" _ "${newest}")
if(NOT CMAKE_MATCH_1 STREQUAL PACKAGE_NAME OR NOT CMAKE_MATCH_2 STREQUAL VERSION)
    message(FATAL_ERROR "the project is ${PACKAGE_NAME} ${VERSION}, the changelog's newest entry:\n${newest}")
endif()
message(STATUS "${CHANGELOG}: ${PACKAGE_NAME} ${VERSION}")
