# Tests of the WebAssembly build run under node. Node's own fetch() would take the place of the
# file reads emscripten's loader makes, so it is turned off.
function(ellittico_add_node_test name target)
    target_link_options(${target} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
    add_test(NAME ${name} COMMAND node --no-experimental-fetch $<TARGET_FILE:${target}> ${ARGN})
endfunction()
