# SPDX-License-Identifier: GPL-3.0-or-later
# The one sanitizer switch, as KDE's ECM_ENABLE_SANITIZERS: ELLITTICO_SANITIZE lists the
# sanitizers every target is compiled and linked with (address;undefined in the asan preset;
# fuzzer-no-link besides, for libFuzzer's coverage without its main, in the fuzz preset). An
# undefined behaviour stops the program at once, as a memory fault does.
set(ELLITTICO_SANITIZE "" CACHE STRING "Sanitizers to build with, as a list: address;undefined")
if(ELLITTICO_SANITIZE)
    list(JOIN ELLITTICO_SANITIZE "," sanitizers)
    add_compile_options(-fsanitize=${sanitizers} -fno-omit-frame-pointer)
    if("undefined" IN_LIST ELLITTICO_SANITIZE)
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
    add_link_options(-fsanitize=${sanitizers})
endif()
