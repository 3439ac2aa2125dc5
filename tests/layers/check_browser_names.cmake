# SPDX-License-Identifier: GPL-3.0-or-later
# Fails where a source outside the browser's adapter (forms/browser) and the stand-ins (compat)
# names emscripten or Q_OS_WASM: what differs in a browser is the adapter's alone.
#   cmake -DSOURCE_DIR=<tree> -P check_browser_names.cmake
set(found)
foreach(folder calc forms ui app tools bench)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h
         ${SOURCE_DIR}/${folder}/*.h.in)
    foreach(source IN LISTS sources)
        if(source MATCHES "^${SOURCE_DIR}/forms/browser/")
            continue()
        endif()
        file(STRINGS ${source} lines REGEX "Q_OS_WASM|__EMSCRIPTEN__|emscripten::|<emscripten/")
        if(lines)
            list(APPEND found "${source}: ${lines}")
        endif()
    endforeach()
endforeach()
if(found)
    string(REPLACE ";" "\n" found "${found}")
    message(FATAL_ERROR "the browser is named outside its adapter:\n${found}")
endif()
