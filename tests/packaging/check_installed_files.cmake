# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a scratch prefix and checks what a desktop and man read from it:
# the desktop entry must lead a dock from the running window (its X11 class) to the installed
# binary and icon, and the software centre from the metainfo to that entry.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(failures "")
function(fail text)
    set(failures "${failures}  ${text}\n" PARENT_SCOPE)
endfunction()

file(GLOB entries RELATIVE ${WORK_DIR}/${DATADIR}/applications ${WORK_DIR}/${DATADIR}/applications/*.desktop)
if(NOT entries STREQUAL "${APP_ID}.desktop")
    message(FATAL_ERROR "expected the one desktop entry ${APP_ID}.desktop, installed: '${entries}'")
endif()

# The keys of the [Desktop Entry] group alone: other groups (actions) have keys of the same names.
file(READ ${WORK_DIR}/${DATADIR}/applications/${APP_ID}.desktop text)
string(FIND "${text}" "[Desktop Entry]\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${APP_ID}.desktop has no [Desktop Entry] group:\n${text}")
endif()
math(EXPR start "${start} + 15") # past the group's header, to the newline ending it
string(SUBSTRING "${text}" ${start} -1 group)
string(FIND "${group}" "\n[" end)
string(SUBSTRING "${group}" 0 ${end} group)
function(entry_value key out)
    if("${group}\n" MATCHES "\n${key}=([^\n]*)\n")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "<missing>" PARENT_SCOPE)
    endif()
endfunction()

entry_value(StartupWMClass wm_class)
if(NOT wm_class STREQUAL PROGRAM_NAME)
    fail("StartupWMClass is '${wm_class}', the window class is '${PROGRAM_NAME}'")
endif()

# Started from a menu, the program wants no terminal window beside its own.
entry_value(Terminal terminal)
if(NOT terminal STREQUAL "false")
    fail("Terminal is '${terminal}', not false")
endif()

# Exec may carry arguments and field codes after the program; a bare name is looked up in PATH.
entry_value(Exec exec)
string(REGEX REPLACE " .*" "" exec_program "${exec}")
if(IS_ABSOLUTE "${exec_program}")
    fail("Exec=${exec} holds a path, which would not move with the prefix")
endif()
find_program(installed_binary NAMES ${exec_program} PATHS ${WORK_DIR}/${BINDIR} NO_DEFAULT_PATH NO_CACHE)
if(NOT installed_binary OR NOT exec_program STREQUAL PROGRAM_NAME)
    fail("Exec=${exec} names no executable installed in ${BINDIR}/ as ${PROGRAM_NAME}")
endif()

# A theme icon is a name without path or extension (the app id's dots are part of it); hicolor
# is the theme every icon lookup falls back to.
entry_value(Icon icon)
file(GLOB icon_files ${WORK_DIR}/${DATADIR}/icons/hicolor/*/apps/${icon}.png
    ${WORK_DIR}/${DATADIR}/icons/hicolor/*/apps/${icon}.svg)
if(NOT icon_files OR icon MATCHES "/|\\.(png|svg|xpm)$")
    fail("Icon=${icon} is not an icon name installed in ${DATADIR}/icons/hicolor/*/apps")
endif()

file(READ ${WORK_DIR}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL "${APP_ID}.desktop")
    fail("the metainfo launches '${CMAKE_MATCH_1}', not the installed ${APP_ID}.desktop")
endif()
string(REGEX MATCH "<binary>([^<]*)</binary>" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL exec_program)
    fail("the metainfo provides the binary '${CMAKE_MATCH_1}', Exec runs '${exec_program}'")
endif()
# Software centres show an application without a content rating as unrated, or not at all.
if(NOT metainfo MATCHES "<content_rating type=\"oars-[0-9.]+\"")
    fail("the metainfo has no OARS content rating")
endif()
# Releases are listed newest first; the newest must be the version being built.
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("the metainfo's newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}")
endif()

foreach(path IN ITEMS
        ${MANDIR}/man1/${PROGRAM_NAME}.1.gz
        ${MANDIR}/it/man1/${PROGRAM_NAME}.1.gz)
    if(NOT EXISTS ${WORK_DIR}/${path})
        fail("${path} is not installed")
    endif()
endforeach()

# Every menu's search reads Name, GenericName and Keywords (some read Comment too) and finds an
# entry by the start of any of their words, in any case.
entry_value(Name name)
entry_value(GenericName generic_name)
entry_value(Keywords keywords)
string(TOLOWER "${name};${generic_name};${keywords}" searched)
string(REGEX REPLACE "[ ;]+" ";" searched_words "${searched}")
foreach(word IN LISTS SEARCH_WORDS)
    string(TOLOWER "${word}" wanted)
    set(found OFF)
    foreach(candidate IN LISTS searched_words)
        string(FIND "${candidate}" "${wanted}" at)
        if(at EQUAL 0)
            set(found ON)
        endif()
    endforeach()
    if(NOT found)
        fail("a menu search for '${word}' finds no word of Name, GenericName or Keywords")
    endif()
endforeach()

# A software centre lists the program under the metainfo's categories, a menu under the desktop
# entry's: the same ones, so that it is found in the same places.
entry_value(Categories categories_value)
string(REGEX MATCHALL "[^;]+" entry_categories "${categories_value}")
list(SORT entry_categories)
set(metainfo_categories "")
if(metainfo MATCHES "<categories>(.*)</categories>")
    string(REGEX MATCHALL "<category>[^<]*</category>" found "${CMAKE_MATCH_1}")
    foreach(category IN LISTS found)
        string(REGEX REPLACE "</?category>" "" category "${category}")
        list(APPEND metainfo_categories "${category}")
    endforeach()
endif()
list(SORT metainfo_categories)
if(NOT entry_categories OR NOT metainfo_categories STREQUAL entry_categories)
    fail("the metainfo's categories are '${metainfo_categories}', the desktop entry's '${entry_categories}'")
endif()

if(failures)
    message(FATAL_ERROR "the installed files in ${WORK_DIR} do not fit together:\n${failures}")
endif()
message(STATUS "${APP_ID}.desktop runs ${exec_program} with icon ${icon}, window class ${wm_class}")
