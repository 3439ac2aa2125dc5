# SPDX-License-Identifier: GPL-3.0-or-later
# The package is built as Debian builds its own: the flags dpkg-buildflags gives with every
# hardening feature on (immediate binding included) for the architecture built for, plus the
# stack-clash and control-flow protection that Debian's later releases add by default: both on
# amd64 and arm64, stack-clash alone on armhf, which has no control-flow protection.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# A cross build's toolchain file names the Debian architecture it builds for.
set(host_arch)
if(ELLITTICO_DEBIAN_ARCH)
    set(host_arch DEB_HOST_ARCH=${ELLITTICO_DEBIAN_ARCH})
endif()

function(ellittico_debian_flag variable out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${host_arch}
            ${DPKG_BUILDFLAGS} --get ${variable}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed (${status})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

# Under dpkg-buildpackage, debhelper has put those flags in CXXFLAGS and LDFLAGS already.
set(cppflags)
set(cxxflags)
set(ldflags)
if(NOT DEFINED ENV{DEB_RULES_REQUIRES_ROOT})
    ellittico_debian_flag(CPPFLAGS cppflags)
    ellittico_debian_flag(CXXFLAGS cxxflags)
    ellittico_debian_flag(LDFLAGS ldflags)
endif()
set(extra)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND extra -fstack-clash-protection -fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    list(APPEND extra -fstack-clash-protection -mbranch-protection=standard)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
    list(APPEND extra -fstack-clash-protection)
endif()

# After the build type's own flags on the command line, so Debian's optimisation level holds.
add_compile_options(${cppflags} ${cxxflags} ${extra})
add_link_options(${ldflags})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
