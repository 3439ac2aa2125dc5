# SPDX-License-Identifier: GPL-3.0-or-later
# Holds a .deb to Debian policy, as lintian reads it: any error or warning fails; the informational
# tags are only shown, unless ANY_TAG_FAILS is set (the package as users build it must have none). The package's version must also be the
# newest one its changelog gives, or the changelog would describe some other release.
file(GLOB debs ${WORK_DIR}/*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected the one .deb that deb_package_contents builds in ${WORK_DIR}, found: '${debs}'")
endif()

# lintian refuses root unless told; the tests run as whoever runs them.
execute_process(
    COMMAND ${LINTIAN} --allow-root --fail-on error,warning --display-info --tag-display-limit 0 ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(failing "EW")
if(ANY_TAG_FAILS)
    set(failing "EWIXP")
endif()
if(NOT rc EQUAL 0 OR "\n${out}" MATCHES "\n[${failing}]: ")
    message(FATAL_ERROR "lintian finds fault with ${debs} (exit ${rc}):\n${out}")
endif()
message(STATUS "lintian passes ${debs}:\n${out}")

execute_process(COMMAND ${DPKG_DEB} --field ${debs} Version
    OUTPUT_VARIABLE package_version OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CHANGELOG}
    RESULT_VARIABLE rc OUTPUT_VARIABLE newest ERROR_VARIABLE error)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-parsechangelog cannot read ${CHANGELOG}:\n${error}")
endif()
string(REGEX MATCH "^Source: ([^\n]*)\nVersion: ([^\n]*)\n" _ "${newest}")
if(NOT CMAKE_MATCH_1 STREQUAL PACKAGE_NAME OR NOT CMAKE_MATCH_2 STREQUAL VERSION
        OR NOT package_version STREQUAL VERSION)
    message(FATAL_ERROR "the package is ${PACKAGE_NAME} ${package_version}, the project ${VERSION}, "
        "and the changelog's newest entry:\n${newest}")
endif()
