# SPDX-License-Identifier: GPL-3.0-or-later
# The generated pictures embedded in ellittico_ui, relative to ui/assets/. They are drawn by
# tools/asset_generator (`make assets`) and committed; the build only embeds them.
set(ELLITTICO_ASSET_FILES
    coil_symbol.png
    coil_symbol@2x.png
    capacitor_symbol_horizontal.png
    capacitor_symbol_horizontal@2x.png
    capacitor_symbol_vertical.png
    capacitor_symbol_vertical@2x.png
    coil_chart.bmp
    coil_chart@2x.bmp
)
foreach(icon main_window_icon coil_window_icon)
    list(APPEND ELLITTICO_ASSET_FILES ${icon}.ico ${icon}.png ${icon}@2x.png)
    foreach(size 16 32 48 64 128 256)
        list(APPEND ELLITTICO_ASSET_FILES ${icon}-${size}.png)
    endforeach()
endforeach()

# The pictures stretched in advance to the boxes of the windows' tables, at 1x and 2x: whatever
# `make assets` wrote from the tables, named as picture_resources.h names them. Embedded
# uncompressed: the window reads them at start, and inflating them would cost what they save.
file(GLOB ELLITTICO_STRETCHED_ASSET_FILES RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*-*x*.bmp)
