# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the package that `make package` made in BUILD_DIR (scripts/build_deb.sh): its files and
# relations, Debian's policy as lintian reads it, and the program's hardening.
#   cmake -DBUILD_DIR=build/release -P check_release_package.cmake
include(${BUILD_DIR}/package_facts.cmake)
file(GLOB debs ${BUILD_DIR}/${PROGRAM_NAME}_*.deb)
file(GLOB changes ${BUILD_DIR}/${PROGRAM_NAME}_*.changes)
list(LENGTH debs n)
list(LENGTH changes m)
if(NOT n EQUAL 1 OR NOT m EQUAL 1)
    message(FATAL_ERROR "expected one .deb and one .changes in ${BUILD_DIR}, found: '${debs}' '${changes}'")
endif()

set(here ${CMAKE_CURRENT_LIST_DIR})
foreach(check
        "-DDEB=${debs};-DDPKG_DEB=dpkg-deb;-DAPP_ID=${APP_ID};-DPROGRAM_NAME=${PROGRAM_NAME};-P;${here}/check_deb_contents.cmake"
        "-DCHANGES=${changes};-DDEB=${debs};-DLINTIAN=lintian;-DDPKG_DEB=dpkg-deb;-DDPKG_PARSECHANGELOG=dpkg-parsechangelog;-DCHANGELOG=${here}/../../debian/changelog;-DPACKAGE_NAME=${PROGRAM_NAME};-DVERSION=${VERSION};-P;${here}/check_deb_policy.cmake"
        "-DDEB=${debs};-DWORK_DIR=${BUILD_DIR}/hardening;-DPROGRAM_NAME=${PROGRAM_NAME};-DCOMPILER=${COMPILER};-P;${here}/check_hardening.cmake")
    execute_process(COMMAND ${CMAKE_COMMAND} ${check} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the package ${debs} fails its checks")
    endif()
endforeach()
