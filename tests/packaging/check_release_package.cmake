# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the .deb that `make package` made in BUILD_DIR: Debian's policy as lintian reads it, and
# the program's hardening.
#   cmake -DBUILD_DIR=build/release -P check_release_package.cmake
include(${BUILD_DIR}/package_facts.cmake)
file(GLOB debs ${BUILD_DIR}/${PROGRAM_NAME}_*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${BUILD_DIR}, found: '${debs}'")
endif()

set(here ${CMAKE_CURRENT_LIST_DIR})
foreach(check
        "-DWORK_DIR=${BUILD_DIR};-DLINTIAN=lintian;-DDPKG_DEB=dpkg-deb;-DDPKG_PARSECHANGELOG=dpkg-parsechangelog;-DCHANGELOG=${here}/../../packaging/debian/changelog;-DPACKAGE_NAME=${PROGRAM_NAME};-DVERSION=${VERSION};-DANY_TAG_FAILS=ON;-P;${here}/check_deb_policy.cmake"
        "-DDEB=${debs};-DWORK_DIR=${BUILD_DIR}/hardening;-DPROGRAM_NAME=${PROGRAM_NAME};-DCOMPILER=${COMPILER};-P;${here}/check_hardening.cmake")
    execute_process(COMMAND ${CMAKE_COMMAND} ${check} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the package ${debs} fails its checks")
    endif()
endforeach()
