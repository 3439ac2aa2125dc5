# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the .deb carries what a desktop needs, and the relations that bring the rest.
#   cmake -DDEB=path.deb -DDPKG_DEB=dpkg-deb -DAPP_ID=id -DPROGRAM_NAME=name -P check_deb_contents.cmake
set(debs ${DEB})
execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not read ${debs}")
endif()

set(expected
    ./usr/bin/${PROGRAM_NAME}
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/man/man1/${PROGRAM_NAME}.1.gz
    ./usr/share/man/it/man1/${PROGRAM_NAME}.1.gz
    ./usr/share/doc/${PROGRAM_NAME}/copyright
    ./usr/share/doc/${PROGRAM_NAME}/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
    string(FIND "${contents}" " ${path}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${path} is missing from the package:\n${contents}")
    endif()
endforeach()

# Each row: a field, and a package it must name. The shared libraries' packages come from
# dpkg-shlibdeps, so Qt Widgets must be among them; Qt's own texts in Italian come from Debian's
# catalogue, which Qt's library packages do not pull in; the faces the windows are laid out for
# (without them text falls back to wider fonts) are recommended.
set(relations
    Depends libqt6widgets6
    Depends qt6-translations-l10n
    Recommends fonts-liberation2
    Recommends fonts-dejavu-extra)
set(fields "")
while(relations)
    list(POP_FRONT relations field package)
    execute_process(COMMAND ${DPKG_DEB} --field ${debs} ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value MATCHES "(^|, )${package}( |,|$)")
        message(FATAL_ERROR "${field} does not name ${package}: '${value}'")
    endif()
    if(NOT fields MATCHES "\n  ${field}: ")
        string(APPEND fields "\n  ${field}: ${value}")
    endif()
endwhile()
message(STATUS "package ${debs} holds every expected file${fields}")
