# SPDX-License-Identifier: GPL-3.0-or-later
# Which kinds of test the platform built for runs, said once: ELLITTICO_TEST_KINDS, which the
# test folders read rather than asking after the platform themselves.
#   calc            the calculation's tests (everywhere; under node in the browser build)
#   compat          the stand-in conversions held to the standard library's, over a C library
#                   that reads and writes numbers correctly rounded: not MinGW's, whose snprintf
#                   and strtod are Windows' C run time's (that build uses std's own)
#   qt              the Qt Test programs of the forms layer and the windows, and the layer checks
#                   (not in a browser, where tests/web drives the program instead)
#   x11             what an X server holds of the windows, and the start where no display server
#                   answers (Windows always has its desktop)
#   windows_caption Windows' own caption font and buttons
#   deb             the Debian package's checks
#   windows_release the Windows products' checks, cross-built and run under wine
set(ELLITTICO_TEST_KINDS calc)
if(EMSCRIPTEN)
    # The browser runs the calculation's tests alone.
elseif(WIN32)
    list(APPEND ELLITTICO_TEST_KINDS qt windows_caption)
    if(CMAKE_CROSSCOMPILING)
        list(APPEND ELLITTICO_TEST_KINDS windows_release)
    endif()
else()
    list(APPEND ELLITTICO_TEST_KINDS compat qt x11 deb)
endif()
if(NOT ELLITTICO_BUILD_UI)
    list(REMOVE_ITEM ELLITTICO_TEST_KINDS qt x11 windows_caption deb windows_release)
endif()

# A run limited to some of those kinds builds only their tests (make test-armhf TESTS=calc).
set(ELLITTICO_TEST_ONLY "" CACHE STRING
    "The kinds of test to build, of those the platform runs; empty builds them all")
if(ELLITTICO_TEST_ONLY)
    foreach(kind IN LISTS ELLITTICO_TEST_ONLY)
        if(NOT kind IN_LIST ELLITTICO_TEST_KINDS)
            message(FATAL_ERROR "ELLITTICO_TEST_ONLY: this platform runs no tests of kind ${kind} "
                "(it runs: ${ELLITTICO_TEST_KINDS})")
        endif()
    endforeach()
    set(ELLITTICO_TEST_KINDS ${ELLITTICO_TEST_ONLY})
endif()

# What runs a Qt Test program built for another system: wine for Windows, through the script that
# reads Qt Test's log from a file.
set(ELLITTICO_QT_TEST_EMULATOR "")
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(ELLITTICO_QT_TEST_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine_qtest.sh)
endif()
