# SPDX-License-Identifier: GPL-3.0-or-later
# Carries faces inside a program where the platform may lack them (the Windows build): each taken
# at build time from a Debian font package into the target's resources under :/fonts, which the
# forms layer registers at start. Called with the faces as quadruples of file, directory, package,
# and whether its licence lets a reduced copy keep the face's name (YES or NO).
#
# With ELLITTICO_REDUCE_CARRIED_FONTS (the browser build, where every byte is downloaded) such a
# face is carried reduced to the characters of the languages written in Latin and Greek letters and
# the common signs; a character beyond them is drawn by the platform's fallback face.
function(ellittico_carry_fonts target)
    set(reduced_characters
        "U+0000-024F,U+0300-036F,U+0370-03FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FFFD")
    set(faces ${ARGN})
    set(files "")
    set(packages "")
    if(ELLITTICO_REDUCE_CARRIED_FONTS)
        find_program(PYFTSUBSET pyftsubset REQUIRED)
    endif()
    while(faces)
        list(POP_FRONT faces file directory package reducible)
        # The host's files, also when cross-building.
        find_file(path NAMES ${file} PATHS ${directory} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        if(NOT path)
            message(FATAL_ERROR "${file} not found in ${directory}: install the Debian package ${package}")
        endif()
        if(ELLITTICO_REDUCE_CARRIED_FONTS AND reducible)
            set(reduced ${CMAKE_CURRENT_BINARY_DIR}/reduced_fonts/${file})
            # Hinting, kerning and the layout features of the characters kept stay as they were;
            # FontForge's time stamp is dropped.
            add_custom_command(OUTPUT ${reduced}
                COMMAND ${PYFTSUBSET} ${path} "--unicodes=${reduced_characters}"
                        --layout-features=* --name-IDs=* --name-languages=* --notdef-outline
                        --drop-tables+=FFTM
                        --output-file=${reduced}
                DEPENDS ${path}
                COMMENT "Reducing ${file} to Latin, Greek and common signs"
                VERBATIM)
            set(path_in_resources ${reduced})
        else()
            set(path_in_resources ${path})
        endif()
        list(APPEND files ${path_in_resources})
        list(APPEND packages ${package})
        set_source_files_properties(${path_in_resources} PROPERTIES QT_RESOURCE_ALIAS ${file})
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
endfunction()
