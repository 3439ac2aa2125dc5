# SPDX-License-Identifier: GPL-3.0-or-later
# Each layer library exports an include root of its own that holds its directory alone, so that
# "#include "calc/..."" compiles only in a target that links the calculation, and a header of a
# layer above never resolves from the one below. The root is a directory in the build tree with
# a link to the layer's source directory under the layer's path. PRIVATE keeps the root to the
# target itself, for a layer nothing else may name.
function(ellittico_layer_include_root target layer)
    set(scope PUBLIC)
    if(ARGV2 STREQUAL "PRIVATE")
        set(scope PRIVATE)
    endif()
    set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
    get_filename_component(parent ${root}/${layer} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${layer})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
endfunction()
