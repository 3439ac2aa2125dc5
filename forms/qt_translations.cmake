# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own texts in Italian. A shared Qt finds its catalogue installed beside it (the Debian
# package depends on qt6-translations-l10n, of the same Qt release); a static Qt carries none, so
# the program carries the build machine's copy of Debian's.
get_target_property(qt_type Qt6::Core TYPE)
if(qt_type STREQUAL "STATIC_LIBRARY")
    # The build machine's file, also when cross-building.
    find_file(ELLITTICO_QT_CATALOGUE qtbase_it.qm PATHS /usr/share/qt6/translations
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ELLITTICO_QT_CATALOGUE)
        message(FATAL_ERROR "qtbase_it.qm not found: install the Debian package qt6-translations-l10n")
    endif()
    set_source_files_properties(${ELLITTICO_QT_CATALOGUE} PROPERTIES QT_RESOURCE_ALIAS qtbase_it.qm)
    qt_add_resources(ellittico_forms "ellittico_qt_translations"
        PREFIX "/qt_translations"
        FILES ${ELLITTICO_QT_CATALOGUE})
endif()
