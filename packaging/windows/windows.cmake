# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows products: the program file's icon and version, what goes beside the program (its
# licence, the notices and licences of what is built into it, a read-me), and the zip and the
# installer CPack makes of them. Included by packaging/CMakeLists.txt.

set(ELLITTICO_PROGRAM_ICON ${PROJECT_SOURCE_DIR}/ui/assets/program_icon.ico)
configure_file(windows/ellittico.rc.in ${CMAKE_CURRENT_BINARY_DIR}/ellittico.rc @ONLY)
target_sources(ellittico PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ellittico.rc)

# Qt is linked in: its licences, and those of the code it builds in, come from the prefix that
# scripts/cross/build_qt.sh made from Debian's source.
set(qt_licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${qt_licences}/.complete)
    message(FATAL_ERROR "${qt_licences} is missing: build Qt with scripts/cross/build_qt.sh windows")
endif()
file(READ ${qt_licences}/qt6-base.version ELLITTICO_QT_DEBIAN_VERSION)
string(STRIP "${ELLITTICO_QT_DEBIAN_VERSION}" ELLITTICO_QT_DEBIAN_VERSION)
file(READ ${QT6_INSTALL_PREFIX}/configure.options ELLITTICO_QT_CONFIGURE_OPTIONS)
string(REPLACE "\n" " " ELLITTICO_QT_CONFIGURE_OPTIONS "${ELLITTICO_QT_CONFIGURE_OPTIONS}")
string(STRIP "${ELLITTICO_QT_CONFIGURE_OPTIONS}" ELLITTICO_QT_CONFIGURE_OPTIONS)
file(GLOB qt_licence_files ${qt_licences}/*.txt ${qt_licences}/*.copyright)

set(debian_copyrights ${qt_licences}/qt6-base.copyright)
if(ELLITTICO_BUNDLE_FONTS)
    file(READ ${PROJECT_SOURCE_DIR}/packaging/bundled_fonts_notice.txt ELLITTICO_FONTS_NOTICE)
    get_property(font_packages GLOBAL PROPERTY ELLITTICO_BUNDLED_FONT_PACKAGES)
    foreach(package IN LISTS font_packages)
        install(FILES /usr/share/doc/${package}/copyright
            DESTINATION licences RENAME ${package}.copyright)
        list(APPEND debian_copyrights /usr/share/doc/${package}/copyright)
    endforeach()
endif()

# The GPL's full text goes with every copy of the program: the build machine's copy, never one
# kept in the tree. Debian's copyright files name the full texts of other licences by their place
# on a Debian system, which a Windows user does not have: those go beside them under the same names.
set(gpl_text /usr/share/common-licenses/GPL-3)
set(common_licences "")
foreach(copyright IN LISTS debian_copyrights)
    file(STRINGS ${copyright} lines REGEX "/usr/share/common-licenses/")
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9+_-]+(\\.[0-9]+)*" named "${lines}")
    foreach(path IN LISTS named)
        string(REPLACE "/usr/share/common-licenses/" "" name ${path})
        list(APPEND common_licences ${name})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES common_licences)
list(SORT common_licences)
foreach(name IN LISTS gpl_text common_licences)
    if(NOT IS_ABSOLUTE ${name})
        set(name /usr/share/common-licenses/${name})
    endif()
    if(NOT EXISTS ${name})
        message(FATAL_ERROR "${name} is missing: install the Debian package base-files")
    endif()
endforeach()
foreach(name IN LISTS common_licences)
    install(FILES /usr/share/common-licenses/${name}
        DESTINATION licences/common-licenses RENAME ${name}.txt)
endforeach()
string(REPLACE ";" ", " ELLITTICO_COMMON_LICENCES "${common_licences}")

set(CPACK_PACKAGE_FILE_NAME ${ELLITTICO_PROGRAM_NAME}-${PROJECT_VERSION}-windows-x86_64)
# The tests of the products find them here.
set_property(GLOBAL PROPERTY ELLITTICO_WINDOWS_ARCHIVE ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set_property(GLOBAL PROPERTY ELLITTICO_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
# What make windows lists in SHA256SUMS.
file(WRITE ${PROJECT_BINARY_DIR}/products.txt
    "${ELLITTICO_PROGRAM_NAME}.exe\n${CPACK_PACKAGE_FILE_NAME}.zip\n${CPACK_PACKAGE_FILE_NAME}.exe\n")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ELLITTICO_COPYRIGHT REGEX "^Copyright ")
# Text files as Windows' Notepad shows them best: UTF-8, lines ended by CR LF.
configure_file(windows/third_party_notices.txt.in
    ${CMAKE_CURRENT_BINARY_DIR}/THIRD_PARTY_NOTICES.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(windows/leggimi.txt.in ${CMAKE_CURRENT_BINARY_DIR}/LEGGIMI.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${gpl_text} DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/THIRD_PARTY_NOTICES.txt
    ${CMAKE_CURRENT_BINARY_DIR}/LEGGIMI.txt
    DESTINATION .)
install(FILES ${qt_licence_files} DESTINATION licences)

# The products build the program alone, not the tests beside it; it is stripped as it is linked.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# No build's time in the products: none in the program's PE header, and the staged files' own
# times and permissions set before the zip and the installer take them in.
target_link_options(ellittico PRIVATE -Wl,--no-insert-timestamp)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stamp_staged_files.cmake)

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${ELLITTICO_PROGRAM_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${ELLITTICO_PROGRAM_NAME})
# The Start menu entry: the program, under the window's caption.
set(CPACK_PACKAGE_EXECUTABLES ${ELLITTICO_PROGRAM_NAME} "Calcolo filtri ellittici")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME ${ELLITTICO_PROGRAM_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${ELLITTICO_PROGRAM_NAME})
set(CPACK_NSIS_INSTALLED_ICON_NAME ${ELLITTICO_PROGRAM_NAME}.exe)
set(CPACK_NSIS_MUI_ICON ${ELLITTICO_PROGRAM_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ELLITTICO_PROGRAM_ICON})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_RESOURCE_FILE_LICENSE ${gpl_text})

# The NSIS script's lines below are written as they read, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
# The NSIS script's defines: a 64-bit installer for a 64-bit program (it needs no 32-bit layer and
# writes the 64-bit registry); the installer file's version and description, as the program's;
# the program's name at the foot of every page, not "Nullsoft Install System" (CPack's own
# setting for it asks for trimming, which makensis does only on Windows); the licence page as
# information, passed with "Avanti", since the GPL asks for no acceptance; and no file's time kept
# in the installer, where CPack's own page file would bring the build's.
set(version_quad ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(CPACK_NSIS_DEFINES "
  Target amd64-unicode
  SetDateSave off
  BrandingText \"${ELLITTICO_PROGRAM_NAME} ${PROJECT_VERSION}\"
  VIProductVersion ${version_quad}
  VIFileVersion ${version_quad}
  VIAddVersionKey /LANG=1040 ProductName \"${ELLITTICO_PROGRAM_NAME}\"
  VIAddVersionKey /LANG=1040 ProductVersion \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=1040 FileVersion \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=1040 FileDescription \"${PROJECT_DESCRIPTION} (installazione)\"
  VIAddVersionKey /LANG=1040 LegalCopyright \"GPL-3.0-or-later\"
  VIAddVersionKey /LANG=1040 OriginalFilename \"${CPACK_PACKAGE_FILE_NAME}.exe\"
  !define MUI_LICENSEPAGE_BUTTON $(^NextBtn)
  !define MUI_LICENSEPAGE_TEXT_BOTTOM $(ellittico_licence_bottom)
  LangString ellittico_licence_bottom 1040 \"${ELLITTICO_PROGRAM_NAME} è software libero: la licenza non chiede di essere accettata. Seleziona Avanti per continuare.\"
  LangString ellittico_licence_bottom 1033 \"${ELLITTICO_PROGRAM_NAME} is free software: its licence asks for no acceptance. Click Next to continue.\"")

# What Windows' list of installed apps reads: the flags as numbers, and the size in kilobytes
# (the files the installer's one section holds). An uninstall shortcut named in Italian.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoModify\" 1
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoRepair\" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" $0
  Delete \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\"")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Disinstalla ${ELLITTICO_PROGRAM_NAME}.lnk\" \"$INSTDIR\\Uninstall.exe\"")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Disinstalla ${ELLITTICO_PROGRAM_NAME}.lnk\"")
# The vendor's key, which holds only this program's, goes with it where nothing else is left in it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX \"${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"")
