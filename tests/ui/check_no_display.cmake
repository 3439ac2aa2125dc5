# Starts the program with no display server named: it must say so in one line of its own and exit
# with 1, where Qt alone would abort. With a platform named, by QT_QPA_PLATFORM or -platform, it
# must start as before and still be running when stopped.
#   cmake -DPROGRAM=path/to/ellittico -P check_no_display.cmake

set(clean_environment env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)

execute_process(
    COMMAND ${clean_environment} ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "without a display the program ended with '${status}', not 1:\n${errors}")
endif()
if(NOT output STREQUAL "")
    message(FATAL_ERROR "without a display the program printed on standard output:\n${output}")
endif()
string(REGEX MATCHALL "\n" newlines "${errors}")
list(LENGTH newlines lines)
if(NOT lines EQUAL 1 OR NOT errors MATCHES "\n$")
    message(FATAL_ERROR "without a display the program printed not one line but:\n${errors}")
endif()
foreach(part "DISPLAY" "WAYLAND_DISPLAY" "sessione grafica")
    string(FIND "${errors}" "${part}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the line does not name '${part}':\n${errors}")
    endif()
endforeach()

foreach(start "QT_QPA_PLATFORM=offscreen;${PROGRAM}" "${PROGRAM};-platform;offscreen")
    execute_process(
        COMMAND ${clean_environment} ${start}
        RESULT_VARIABLE status
        ERROR_VARIABLE errors
        TIMEOUT 3)
    if(NOT status MATCHES "timeout")
        message(FATAL_ERROR "started as '${start}', the program ended with '${status}':\n${errors}")
    endif()
    string(FIND "${errors}" "WAYLAND_DISPLAY" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "started as '${start}', the program refused:\n${errors}")
    endif()
endforeach()
