# SPDX-License-Identifier: GPL-3.0-or-later
# The faces the windows ask for, carried inside the program where the platform may lack them (the
# Windows build): taken at build time from Debian's font packages and registered at start.
set(ellittico_bundled_fonts
    # file                          directory                                package
    "LiberationSans-Regular.ttf"    "/usr/share/fonts/truetype/liberation2"  "fonts-liberation2"
    "LiberationSans-Bold.ttf"       "/usr/share/fonts/truetype/liberation2"  "fonts-liberation2"
    "LiberationSerif-Bold.ttf"      "/usr/share/fonts/truetype/liberation2"  "fonts-liberation2"
    "DejaVuSansCondensed-Bold.ttf"  "/usr/share/fonts/truetype/dejavu"       "fonts-dejavu-extra"
)

set(ELLITTICO_BUNDLED_FONT_FILES "")
set(ELLITTICO_BUNDLED_FONT_PACKAGES "")
while(ellittico_bundled_fonts)
    list(POP_FRONT ellittico_bundled_fonts file directory package)
    # The host's files, also when cross-building.
    find_file(path NAMES ${file} PATHS ${directory} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT path)
        message(FATAL_ERROR "${file} not found in ${directory}: install the Debian package ${package}")
    endif()
    list(APPEND ELLITTICO_BUNDLED_FONT_FILES ${path})
    list(APPEND ELLITTICO_BUNDLED_FONT_PACKAGES ${package})
    set_source_files_properties(${path} PROPERTIES QT_RESOURCE_ALIAS ${file})
    unset(path CACHE)
endwhile()
list(REMOVE_DUPLICATES ELLITTICO_BUNDLED_FONT_PACKAGES)
# The packaging ships each package's copyright file beside the program, with the notice here.
set_property(GLOBAL PROPERTY ELLITTICO_BUNDLED_FONT_PACKAGES ${ELLITTICO_BUNDLED_FONT_PACKAGES})

# Fonts are compressed already.
qt_add_resources(ellittico_forms "ellittico_bundled_fonts"
    PREFIX "/fonts"
    OPTIONS --no-compress
    FILES ${ELLITTICO_BUNDLED_FONT_FILES})
