# SPDX-License-Identifier: GPL-3.0-or-later
# Carries faces inside a program where the platform may lack them (the Windows build): each taken
# at build time from a Debian font package into the target's resources under :/fonts, which the
# forms layer registers at start. Called with the faces as triples of file, directory and package.
function(ellittico_carry_fonts target)
    set(faces ${ARGN})
    set(files "")
    set(packages "")
    while(faces)
        list(POP_FRONT faces file directory package)
        # The host's files, also when cross-building.
        find_file(path NAMES ${file} PATHS ${directory} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        if(NOT path)
            message(FATAL_ERROR "${file} not found in ${directory}: install the Debian package ${package}")
        endif()
        list(APPEND files ${path})
        list(APPEND packages ${package})
        set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${file})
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
