# SPDX-License-Identifier: GPL-3.0-or-later
# Carries faces inside a program where the platform may lack them (the Windows build): each taken
# at build time from a Debian font package into the target's resources under :/fonts, which the
# forms layer registers at start. Called with the faces as quadruples of file, directory, package,
# and how a reduced copy may be named: YES where its licence lets it keep the face's name, or
# "FAMILY=NEW FAMILY" where the licence reserves the name to the face as made.
#
# With ELLITTICO_REDUCE_CARRIED_FONTS (the browser build, where every byte is downloaded) such a
# face is carried reduced to the characters of the Western European languages (those of Windows'
# Latin-1 code page, which the program's forms were written in) and a few signs of numbers and
# units; a character beyond them, typed into a box, is drawn by the platform's fallback face. A
# renamed one is listed in :/font_substitutes, a line "FAMILY=NEW FAMILY" each, so that the
# program still asks for the family by its own name. :/carried_faces names the files, a line each:
# the platform may keep faces of its own under :/fonts (the browser's Qt does).
function(ellittico_carry_fonts target)
    set(reduced_characters
        "U+0000-007F,U+00A0-00FF,U+0131,U+0152-0153,U+0160-0161,U+0178,U+017D-017E,U+0192,U+02C6-02C7,U+02D8-02DD,U+03A9,U+03BC,U+2000-200B,U+2010-2027,U+202F-2030,U+2032-2033,U+2039-203A,U+2044,U+20AC,U+2116,U+2122,U+2126,U+2212,U+221E,U+2248,U+2260,U+2264-2265,U+FFFD")
    set(faces ${ARGN})
    set(files "")
    set(aliases "")
    set(packages "")
    set(substitutes "")
    if(ELLITTICO_REDUCE_CARRIED_FONTS)
        # The interpreter Debian's python3-fonttools is installed for.
        find_program(ELLITTICO_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
    endif()
    while(faces)
        list(POP_FRONT faces file directory package reducible)
        # The host's files, also when cross-building.
        find_file(path NAMES ${file} PATHS ${directory} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        if(NOT path)
            message(FATAL_ERROR "${file} not found in ${directory}: install the Debian package ${package}")
        endif()
        set(alias ${file})
        if(ELLITTICO_REDUCE_CARRIED_FONTS AND reducible)
            set(renaming "")
            if(reducible MATCHES "^(.+)=(.+)$")
                set(renaming "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
                string(FIND "${substitutes}" "${reducible}\n" listed)
                if(listed EQUAL -1)
                    string(APPEND substitutes "${reducible}\n")
                endif()
                string(REPLACE " " "" old_stem "${CMAKE_MATCH_1}")
                string(REPLACE " " "" new_stem "${CMAKE_MATCH_2}")
                string(REPLACE "${old_stem}" "${new_stem}" alias "${file}")
            endif()
            set(reduced ${CMAKE_CURRENT_BINARY_DIR}/reduced_fonts/${alias})
            set(script ${PROJECT_SOURCE_DIR}/forms/run_time/reduce_face.py)
            add_custom_command(OUTPUT ${reduced}
                COMMAND ${ELLITTICO_DEBIAN_PYTHON} ${script} ${path} ${reduced} "${reduced_characters}"
                        ${renaming}
                DEPENDS ${path} ${script}
                COMMENT "Reducing ${file} to the characters of Western European languages"
                VERBATIM)
            set(path_in_resources ${reduced})
        else()
            set(path_in_resources ${path})
        endif()
        list(APPEND files ${path_in_resources})
        string(APPEND aliases "${alias}\n")
        list(APPEND packages ${package})
        set_source_files_properties(${path_in_resources} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        unset(path CACHE)
    endwhile()
    list(REMOVE_DUPLICATES packages)
    # The packaging ships each package's copyright file beside the program, with its notice.
    set_property(GLOBAL PROPERTY ELLITTICO_BUNDLED_FONT_PACKAGES ${packages})

    # Fonts are compressed already.
    qt_add_resources(${target} "${target}_carried_fonts"
        PREFIX "/fonts"
        OPTIONS --no-compress
        FILES ${files})
    set(lists_dir ${CMAKE_CURRENT_BINARY_DIR}/reduced_fonts)
    file(CONFIGURE OUTPUT ${lists_dir}/carried_faces CONTENT "${aliases}" @ONLY)
    set(lists ${lists_dir}/carried_faces)
    if(substitutes)
        file(CONFIGURE OUTPUT ${lists_dir}/font_substitutes CONTENT "${substitutes}" @ONLY)
        list(APPEND lists ${lists_dir}/font_substitutes)
    endif()
    qt_add_resources(${target} "${target}_carried_font_names" PREFIX "/" BASE ${lists_dir} FILES ${lists})
endfunction()
