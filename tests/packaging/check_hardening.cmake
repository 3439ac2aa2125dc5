# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the program in a .deb to Debian's hardening: hardening-check must find every protection,
# and the code must carry the markers control-flow protection puts in functions: -fcf-protection's
# at their entry on x86-64, -mbranch-protection's return-address signing on arm64. 32-bit ARM has
# no such protection.
# Fortification shows as a yes once one call is checked (the start-failure line's fprintf is);
# copies of sizes only known at run time stay unchecked under any flags.
# Stack-clash protection leaves no trace hardening-check can always see, so "unknown" passes there.
# A program is marked for control-flow protection only when every object it links is; where the
# C library's start files are not (Debian 12's), the linker cannot mark it, and the markers in the
# code are what is checked.
#   cmake -DDEB=path.deb -DWORK_DIR=dir -DPROGRAM_NAME=name -DCOMPILER=c++ -P check_hardening.cmake
find_program(HARDENING_CHECK hardening-check REQUIRED)
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(READELF readelf REQUIRED)
# The code is read by the binutils of the machine it is built for; readelf reads any.
execute_process(COMMAND ${COMPILER} -dumpmachine
    OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(OBJDUMP NAMES ${machine}-objdump objdump REQUIRED)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${DPKG_DEB} -x ${DEB} ${WORK_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot unpack ${DEB}")
endif()
set(program ${WORK_DIR}/usr/bin/${PROGRAM_NAME})

execute_process(COMMAND ${HARDENING_CHECK} ${program} OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "${report}")

function(require_line name accepted)
    string(REGEX MATCH "\n ${name}: ([^\n]*)" _ "${report}")
    set(found "${CMAKE_MATCH_1}")
    if(NOT found MATCHES "^(${accepted})")
        message(FATAL_ERROR "hardening-check: ${name}: '${found}'")
    endif()
endfunction()
foreach(name "Position Independent Executable" "Stack protected" "Fortify Source functions"
        "Read-only relocations" "Immediate binding")
    require_line("${name}" "yes")
endforeach()
require_line("Stack clash protection" "yes|unknown")

if(machine MATCHES "^x86_64")
    set(property "x86 feature: IBT")
    set(marker "endbr64")
elseif(machine MATCHES "^aarch64")
    set(property "AArch64 feature: BTI")
    set(marker "paciasp")
else()
    message(STATUS "${machine} has no control-flow protection to check")
    return()
endif()
execute_process(COMMAND ${COMPILER} -print-file-name=Scrt1.o
    OUTPUT_VARIABLE start_file OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${READELF} -n ${start_file} OUTPUT_VARIABLE start_notes)
if(start_notes MATCHES "${property}")
    if(machine MATCHES "^x86_64")
        require_line("Control flow integrity" "yes")
    else()
        execute_process(COMMAND ${READELF} -n ${program} OUTPUT_VARIABLE notes)
        if(NOT notes MATCHES "${property}")
            message(FATAL_ERROR "the program is not marked '${property}'")
        endif()
    endif()
else()
    execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${program}
        OUTPUT_VARIABLE code RESULT_VARIABLE rc)
    string(REGEX MATCHALL "${marker}" markers "${code}")
    list(LENGTH markers count)
    # Qt's generated code and ours: well over a thousand functions.
    if(NOT rc EQUAL 0 OR count LESS 100)
        message(FATAL_ERROR "the program has ${count} control-flow markers (${marker}): "
            "built without control-flow protection?")
    endif()
    message(STATUS "${start_file} is not marked for control-flow protection, so the program cannot be; "
        "its code carries ${count} markers (${marker})")
endif()
