# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the package to Debian policy as lintian reads it: any tag fails, pedantic and
# informational ones too (a tag kept on purpose goes in debian/ with its reason, as an override).
# The package's version must also be the newest one its changelog gives, or the changelog would
# describe some other release.
# The upload's .changes names every package the build made (the program's and its debug symbols')
# and the .buildinfo; lintian reads them all, with its pedantic and informational tags.
#   cmake -DCHANGES=path.changes -DDEB=path.deb -DLINTIAN=lintian -DDPKG_DEB=dpkg-deb
#         -DDPKG_PARSECHANGELOG=dpkg-parsechangelog -DCHANGELOG=debian/changelog
#         -DPACKAGE_NAME=name -DVERSION=x.y.z -P check_deb_policy.cmake
set(debs ${DEB})
# lintian refuses root unless told; the tests run as whoever runs them.
execute_process(
    COMMAND ${LINTIAN} --allow-root --fail-on error,warning --pedantic --display-info --display-experimental
        --tag-display-limit 0 ${CHANGES}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR "\n${out}" MATCHES "\n[EWIXP]: ")
    message(FATAL_ERROR "lintian finds fault with ${CHANGES} (exit ${rc}):\n${out}")
endif()
message(STATUS "lintian --pedantic --info passes ${CHANGES}:\n${out}")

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
