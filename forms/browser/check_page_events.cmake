# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the page's script (PAGE) listens for every event page_events.h (EVENTS) names, and
# for no other event of the program's, those whose names begin with "program".
#   cmake -DEVENTS=page_events.h -DPAGE=index.html.in [-DSTAMP=file] -P check_page_events.cmake
file(STRINGS ${EVENTS} lines REGEX "PageEvent [A-Za-z]+\\{\"[a-z]+\"\\}")
set(declared)
foreach(line IN LISTS lines)
    string(REGEX MATCH "\\{\"([a-z]+)\"\\}" _ "${line}")
    list(APPEND declared ${CMAKE_MATCH_1})
endforeach()
if(NOT declared)
    message(FATAL_ERROR "${EVENTS} names no page event")
endif()

file(READ ${PAGE} page)
string(REGEX MATCHALL "addEventListener\\('program[a-z]*'" listened "${page}")
list(TRANSFORM listened REPLACE "addEventListener\\('(program[a-z]*)'" "\\1")
list(REMOVE_DUPLICATES listened)

set(missing ${declared})
list(REMOVE_ITEM missing ${listened})
set(unknown ${listened})
list(REMOVE_ITEM unknown ${declared})
if(missing OR unknown)
    message(FATAL_ERROR "${PAGE} and ${EVENTS} disagree: the page does not listen for "
        "'${missing}' and listens for '${unknown}', which the program never dispatches")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
