# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own texts in the program's language. A shared Qt finds its catalogue installed beside it
# (the Debian package depends on qt6-translations-l10n, of the same Qt release); a static Qt
# carries none, so the program carries the build machine's copy of Debian's catalogue under
# :/qt_translations, where the forms layer looks first.
function(ellittico_carry_qt_catalogue target language)
    get_target_property(qt_type Qt6::Core TYPE)
    if(NOT qt_type STREQUAL "STATIC_LIBRARY")
        return()
    endif()
    set(file qtbase_${language}.qm)
    # The build machine's file, also when cross-building.
    find_file(catalogue ${file} PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT catalogue)
        message(FATAL_ERROR "${file} not found: install the Debian package qt6-translations-l10n")
    endif()
    set_source_files_properties(${catalogue} PROPERTIES QT_RESOURCE_ALIAS ${file})
    # Stored as it is, Qt reads it in place: inflating it took some 3 ms of the browser's start,
    # and a host's compression of the program compresses it as well.
    qt_add_resources(${target} "${target}_qt_catalogue"
        PREFIX "/qt_translations"
        OPTIONS --no-compress
        FILES ${catalogue})
    unset(catalogue CACHE)
endfunction()
