# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where it can reach no display server: none named, one named that answers
# nobody, a stale Wayland socket, the X11 platform asked for with no server. Each time it must say
# so in one line of its own, naming what it was told to use, and exit with 1, where Qt alone would
# print its own lines and abort. With a platform that needs no server, by QT_QPA_PLATFORM or
# -platform, it must start as before and still be running when stopped.
#   cmake -DPROGRAM=path/to/ellittico -P check_no_display.cmake   (a cross build's emulator first:
#                                                                 "-DPROGRAM=qemu-...;path")

set(clean_environment env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)

# A display number no server listens on, and a Wayland socket that is not there.
set(number 97)
while(EXISTS /tmp/.X11-unix/X${number} OR EXISTS /tmp/.X${number}-lock)
    math(EXPR number "${number} + 1")
endwhile()
set(nowhere ":${number}")
set(stale_socket "ellittico-no-such-wayland-${number}")

# check_stops(<case> <what the line must name> COMMAND <start...>)
function(check_stops case named)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" COMMAND)
    execute_process(
        COMMAND ${clean_environment} XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR} ${arg_COMMAND}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors
        TIMEOUT 60)
    if(NOT status STREQUAL "1")
        message(FATAL_ERROR "${case}: the program ended with '${status}', not 1:\n${errors}")
    endif()
    if(NOT output STREQUAL "")
        message(FATAL_ERROR "${case}: the program printed on standard output:\n${output}")
    endif()
    string(REGEX MATCHALL "\n" newlines "${errors}")
    list(LENGTH newlines lines)
    if(NOT lines EQUAL 1 OR NOT errors MATCHES "^ellittico: .*\n$")
        message(FATAL_ERROR "${case}: the program printed not one line of its own but:\n${errors}")
    endif()
    foreach(part IN LISTS named)
        string(FIND "${errors}" "${part}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "${case}: the line does not name '${part}':\n${errors}")
        endif()
    endforeach()
    message(STATUS "${case}: ${errors}")
endfunction()

check_stops("nothing named" "DISPLAY;WAYLAND_DISPLAY;sessione grafica"
    COMMAND ${PROGRAM})
check_stops("a display nobody answers" "DISPLAY=${nowhere};sessione grafica"
    COMMAND DISPLAY=${nowhere} ${PROGRAM})
check_stops("a display argument nobody answers" "-display ${nowhere}"
    COMMAND ${PROGRAM} -display ${nowhere})
check_stops("a stale Wayland socket" "WAYLAND_DISPLAY=${stale_socket};DISPLAY non impostata"
    COMMAND WAYLAND_DISPLAY=${stale_socket} ${PROGRAM})
check_stops("X11 asked for without a server" "QT_QPA_PLATFORM=xcb;DISPLAY non impostata"
    COMMAND QT_QPA_PLATFORM=xcb ${PROGRAM})

foreach(start "QT_QPA_PLATFORM=offscreen;${PROGRAM}" "${PROGRAM};-platform;offscreen")
    execute_process(
        COMMAND ${clean_environment} ${start}
        RESULT_VARIABLE status
        ERROR_VARIABLE errors
        TIMEOUT 3)
    if(NOT status MATCHES "timeout")
        message(FATAL_ERROR "started as '${start}', the program ended with '${status}':\n${errors}")
    endif()
    string(FIND "${errors}" "schermo grafico" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "started as '${start}', the program refused:\n${errors}")
    endif()
endforeach()
