# SPDX-License-Identifier: GPL-3.0-or-later
# Renders each manual page as man does on a UTF-8 terminal, with every groff warning on: a
# warning is a page that shows wrongly somewhere (a lost line, a broken macro, a missing glyph).
set(failures "")
foreach(page IN LISTS PAGES)
    # -k runs the pages through preconv, which turns their UTF-8 into groff's glyph names.
    execute_process(COMMAND ${GROFF} -k -man -Tutf8 -ww ${page}
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE warnings)
    if(NOT rc EQUAL 0 OR warnings)
        string(APPEND failures "${page} (exit ${rc}):\n${warnings}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "manual pages that do not render cleanly:\n${failures}")
endif()
