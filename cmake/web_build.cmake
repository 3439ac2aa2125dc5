# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build (emscripten, on Qt for WebAssembly).
# Qt is built without exceptions; our code is not, so that a throw escaping a handler still
# reaches the application object's report instead of stopping the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Tests run under node, whose own fetch() would take the place of the file reads emscripten's
# loader makes.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "" FORCE)
# Built for size: the program is downloaded at each first visit. -Oz at the link also has
# emscripten's wasm-opt shrink the whole program, Qt with it.
add_compile_options(-Oz)
add_link_options(-Oz)
