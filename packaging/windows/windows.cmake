# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows products: the program file's icon and version, what goes beside the program (its
# licence, the notices and licences of what is built into it, a read-me), and the zip and the
# installer CPack makes of them. Included by packaging/CMakeLists.txt.

set(ELLITTICO_PROGRAM_ICON ${PROJECT_SOURCE_DIR}/ui/assets/program_icon.ico)
# Who publishes the program, as Windows' list of installed apps and the files' properties read it:
# the holders of its copyright, in Italian.
set(ELLITTICO_WINDOWS_PUBLISHER "Gli sviluppatori di ${ELLITTICO_PROGRAM_NAME}")
set(ELLITTICO_SOURCE_URL "" CACHE STRING
    "Where this version's source is published, for the Windows read-me to name")
set(ELLITTICO_VERSION_QUAD
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(ELLITTICO_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/ellittico.manifest)
configure_file(windows/ellittico.manifest.in ${ELLITTICO_MANIFEST} @ONLY)
configure_file(windows/ellittico.rc.in ${CMAKE_CURRENT_BINARY_DIR}/ellittico.rc @ONLY)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/ellittico.rc APPEND PROPERTY
    OBJECT_DEPENDS ${ELLITTICO_MANIFEST} ${ELLITTICO_PROGRAM_ICON})
target_sources(ellittico PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ellittico.rc)

# Qt is linked in: its licences, and those of the code it builds in, come from the prefix that
# scripts/cross/build_qt.sh made from Debian's source.
set(qt_licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${qt_licences}/.complete)
    message(FATAL_ERROR "${qt_licences} is missing: build Qt with scripts/cross/build_qt.sh windows")
endif()
file(READ ${qt_licences}/qt6-base.version ELLITTICO_QT_DEBIAN_VERSION)
string(STRIP "${ELLITTICO_QT_DEBIAN_VERSION}" ELLITTICO_QT_DEBIAN_VERSION)

# The words as lines of at most 100 characters, each indented by two spaces, for the notices.
function(ellittico_wrap_words out)
    set(text "")
    set(line "")
    foreach(word IN LISTS ARGN)
        string(LENGTH "${line} ${word}" length)
        if(line AND length GREATER 98)
            string(APPEND text "  ${line}\n")
            set(line "${word}")
        elseif(line)
            string(APPEND line " ${word}")
        else()
            set(line "${word}")
        endif()
    endforeach()
    string(APPEND text "  ${line}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${QT6_INSTALL_PREFIX}/configure.options qt_options)
string(REGEX REPLACE "[ \t\r\n]+" ";" qt_options "${qt_options}")
list(REMOVE_ITEM qt_options "")
ellittico_wrap_words(ELLITTICO_QT_CONFIGURE_OPTIONS ${qt_options})
file(GLOB qt_licence_files ${qt_licences}/*.txt ${qt_licences}/*.copyright)

set(debian_copyrights ${qt_licences}/qt6-base.copyright)
if(ELLITTICO_BUNDLE_FONTS)
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/windows/carried_fonts_notice.txt.in ELLITTICO_FONTS_NOTICE)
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
set(named_common_licences ${common_licences})
list(TRANSFORM named_common_licences REPLACE "(.+)" "licences/common-licenses/\\1.txt")
ellittico_wrap_words(ELLITTICO_COMMON_LICENCES ${named_common_licences})

set(CPACK_PACKAGE_FILE_NAME ${ELLITTICO_PROGRAM_NAME}-${PROJECT_VERSION}-windows-x86_64)
# The tests of the products find them here.
set_property(GLOBAL PROPERTY ELLITTICO_WINDOWS_ARCHIVE ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set_property(GLOBAL PROPERTY ELLITTICO_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
# What make windows lists in SHA256SUMS.
file(WRITE ${PROJECT_BINARY_DIR}/products.txt
    "${ELLITTICO_PROGRAM_NAME}.exe\n${CPACK_PACKAGE_FILE_NAME}.zip\n${CPACK_PACKAGE_FILE_NAME}.exe\n")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ELLITTICO_COPYRIGHT REGEX "^Copyright ")
string(REGEX REPLACE "^(Copyright \\(C\\) [0-9, -]+) .*" "\\1" copyright_years "${ELLITTICO_COPYRIGHT}")
string(TOLOWER "${ELLITTICO_WINDOWS_PUBLISHER}" holders)
set(ELLITTICO_COPYRIGHT_IT "${copyright_years} ${holders}")
if(ELLITTICO_SOURCE_URL)
    set(ELLITTICO_SOURCE_PLACE ", pubblicato in ${ELLITTICO_SOURCE_URL}")
endif()
# Text files as Windows' Notepad shows them: UTF-8, every line ended by CR LF, the lines of the
# texts put into them too; the read-me, in Italian, with a byte-order mark, without which the
# Notepad of Windows 10 before 1903 reads it in the ANSI code page.
function(ellittico_windows_text template output)
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/${template} text)
    string(CONFIGURE "${text}" text @ONLY)
    string(REPLACE "\r\n" "\n" text "${text}")
    file(CONFIGURE OUTPUT ${output} CONTENT "${ARGN}${text}" @ONLY NEWLINE_STYLE CRLF)
    set_property(DIRECTORY APPEND PROPERTY
        CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${template})
endfunction()
ellittico_windows_text(windows/third_party_notices.txt.in
    ${CMAKE_CURRENT_BINARY_DIR}/THIRD_PARTY_NOTICES.txt)
string(ASCII 239 187 191 byte_order_mark)
ellittico_windows_text(windows/leggimi.txt.in ${CMAKE_CURRENT_BINARY_DIR}/LEGGIMI.txt
    ${byte_order_mark})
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
# The Start menu entry and Windows' list of installed apps: the program under its Italian name.
set(CPACK_PACKAGE_EXECUTABLES ${ELLITTICO_PROGRAM_NAME} ${PROJECT_DESCRIPTION})
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME ${ELLITTICO_PROGRAM_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${PROJECT_DESCRIPTION})
set(CPACK_NSIS_INSTALLED_ICON_NAME ${ELLITTICO_PROGRAM_NAME}.exe)
set(CPACK_NSIS_MUI_ICON ${ELLITTICO_PROGRAM_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ELLITTICO_PROGRAM_ICON})
# CPack's removal of an installed copy asks in English, before the first page, and takes the copy
# away even if the wizard is then cancelled: the section below replaces it instead.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
set(CPACK_RESOURCE_FILE_LICENSE ${gpl_text})
set(CPACK_NSIS_MUI_FINISHPAGE_RUN ${ELLITTICO_PROGRAM_NAME}.exe)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# The wizard's pictures at 100 %; the GUI's start swaps in those for the display's scale.
set(wizard_pictures ${CMAKE_CURRENT_SOURCE_DIR}/windows/wizard)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${wizard_pictures}/side_panel-164x314.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${wizard_pictures}/side_panel-164x314.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${wizard_pictures}/header-150x57.bmp)

# The NSIS script's lines below are written as they read, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
set(program_key "${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
# The NSIS script's defines: a 64-bit installer for a 64-bit program (it needs no 32-bit layer and
# writes the 64-bit registry); the installer file's version and description, as the program's;
# the program's name at the foot of every page, not "Nullsoft Install System" (CPack's own
# setting for it asks for trimming, which makensis does only on Windows); the manifest's systems,
# Windows 10 and 11, and its scaling, the pictures' below; the folder page proposing an installed
# copy's folder; the licence page as information, passed with "Avanti", since the GPL asks for no
# acceptance; the last status line in words that fit the uninstaller too (NSIS's Italian says
# "Installazione completata" in both), and a details button whose text fits it; the side panel
# shown as drawn, never stretched, and, the wizard being scaled by Windows' DPI setting as it
# starts, the pictures drawn for 150 and 200 % swapped in at those settings; and no file's time
# kept in the installer, where CPack's own page file would bring the build's.
set(CPACK_NSIS_DEFINES "
  Target amd64-unicode
  SetDateSave off
  BrandingText \"${ELLITTICO_PROGRAM_NAME} ${PROJECT_VERSION}\"
  ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
  ManifestDPIAware true
  ManifestDPIAwareness PerMonitorV2,System
  InstallDirRegKey HKLM \"${program_key}\" \"\"
  VIProductVersion ${ELLITTICO_VERSION_QUAD}
  VIFileVersion ${ELLITTICO_VERSION_QUAD}
  VIAddVersionKey /LANG=1040 CompanyName \"${ELLITTICO_WINDOWS_PUBLISHER}\"
  VIAddVersionKey /LANG=1040 ProductName \"${ELLITTICO_PROGRAM_NAME}\"
  VIAddVersionKey /LANG=1040 ProductVersion \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=1040 FileVersion \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=1040 FileDescription \"${PROJECT_DESCRIPTION} (installazione)\"
  VIAddVersionKey /LANG=1040 LegalCopyright \"GPL-3.0-or-later\"
  VIAddVersionKey /LANG=1040 OriginalFilename \"${CPACK_PACKAGE_FILE_NAME}.exe\"
  !define MUI_LICENSEPAGE_BUTTON $(^NextBtn)
  !define MUI_LICENSEPAGE_TEXT_BOTTOM $(ellittico_licence_bottom)
  LangString ellittico_licence_bottom 1040 \"${ELLITTICO_PROGRAM_NAME} è software libero: la licenza non chiede di essere accettata. Seleziona Avanti per continuare.\"
  LangString ellittico_licence_bottom 1033 \"${ELLITTICO_PROGRAM_NAME} is free software: its licence asks for no acceptance. Click Next to continue.\"
  CompletedText $(ellittico_completed)
  LangString ellittico_completed 1040 \"Completato\"
  LangString ellittico_completed 1033 \"Completed\"
  DetailsButtonText $(ellittico_details)
  LangString ellittico_details 1040 \"&Dettagli\"
  LangString ellittico_details 1033 \"Show &details\"
  !define MUI_FINISHPAGE_RUN_TEXT $(ellittico_run)
  LangString ellittico_run 1040 \"Avvia ${ELLITTICO_PROGRAM_NAME}\"
  LangString ellittico_run 1033 \"Start ${ELLITTICO_PROGRAM_NAME}\"
  LangString ellittico_replace 1040 \"Sostituzione della copia installata in \"
  LangString ellittico_replace 1033 \"Replacing the installed copy in \"
  LangString ellittico_replace_failed 1040 \"La copia di ${ELLITTICO_PROGRAM_NAME} installata in $3 non si è potuta rimuovere (codice $1).\"
  LangString ellittico_replace_failed 1033 \"The copy of ${ELLITTICO_PROGRAM_NAME} installed in $3 could not be removed (code $1).\"
  !define MUI_WELCOMEFINISHPAGE_BITMAP_NOSTRETCH
  !define MUI_UNWELCOMEFINISHPAGE_BITMAP_NOSTRETCH
  !define MUI_CUSTOMFUNCTION_GUIINIT ellittico_scaled_pictures
  !define MUI_CUSTOMFUNCTION_UNGUIINIT un.ellittico_scaled_pictures
  !macro ellittico_scaled_pictures un
  Function \${un}ellittico_scaled_pictures
    System::Call 'user32::GetDC(p 0) p .r1'
    System::Call 'gdi32::GetDeviceCaps(p r1, i 88) i .r0'
    System::Call 'user32::ReleaseDC(p 0, p r1)'
    IntCmp $0 144 0 ellittico_scaled_done
    IntCmp $0 192 ellittico_scaled_2x ellittico_scaled_15x ellittico_scaled_2x
    ellittico_scaled_15x:
      File \"/oname=$PLUGINSDIR\\modern-wizard.bmp\" \"${wizard_pictures}/side_panel-270x495.bmp\"
      File \"/oname=$PLUGINSDIR\\modern-header.bmp\" \"${wizard_pictures}/header-225x86.bmp\"
      Goto ellittico_scaled_set
    ellittico_scaled_2x:
      File \"/oname=$PLUGINSDIR\\modern-wizard.bmp\" \"${wizard_pictures}/side_panel-360x660.bmp\"
      File \"/oname=$PLUGINSDIR\\modern-header.bmp\" \"${wizard_pictures}/header-300x114.bmp\"
    ellittico_scaled_set:
      SetBrandingImage /IMGID=1046 /RESIZETOFIT \"$PLUGINSDIR\\modern-header.bmp\"
    ellittico_scaled_done:
  FunctionEnd
  !macroend
  !insertmacro ellittico_scaled_pictures \"\"
  !insertmacro ellittico_scaled_pictures un.")

# An installed copy is replaced where it is, once this one is being written: its own uninstaller,
# run in its folder and waited for, takes its files, shortcuts and keys, and the section then
# writes this copy's. Cancelling any page before leaves it as it was.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "
  ReadRegStr $0 SHCTX \"${uninstall_key}\" \"UninstallString\"
  StrCmp $0 \"\" ellittico_replaced
  StrCpy $1 $0 1
  StrCmp $1 '\"' 0 +2
    StrCpy $0 $0 \"\" 1
  StrCpy $1 $0 1 -1
  StrCmp $1 '\"' 0 +2
    StrCpy $0 $0 -1
  IfFileExists $0 0 ellittico_replaced
  StrLen $2 \"\\${CPACK_NSIS_UNINSTALL_NAME}.exe\"
  StrCpy $3 $0 -$2
  DetailPrint \"$(ellittico_replace)$3\"
  ClearErrors
  ExecWait '\"$0\" /S _?=$3' $1
  IfErrors +2
  IntCmp $1 0 ellittico_old_gone
    MessageBox MB_OK|MB_ICONSTOP \"$(ellittico_replace_failed)\" /SD IDOK
    Abort
  ellittico_old_gone:
  Delete $0
  RMDir $3
  ellittico_replaced:
  SetOutPath \"$INSTDIR\"")

# What Windows' list of installed apps reads: the flags as numbers, the size in kilobytes (the
# files the installer's one section holds), and the publisher in Italian, where CPack writes its
# vendor, which also names the program's registry key. An uninstall shortcut named in Italian.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoModify\" 1
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoRepair\" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" $0
  WriteRegStr SHCTX \"${uninstall_key}\" \"Publisher\" \"${ELLITTICO_WINDOWS_PUBLISHER}\"
  Delete \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\"")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Disinstalla ${ELLITTICO_PROGRAM_NAME}.lnk\" \"$INSTDIR\\Uninstall.exe\"")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Disinstalla ${ELLITTICO_PROGRAM_NAME}.lnk\"")
# The vendor's key, which holds only this program's, goes with it where nothing else is left in it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX \"${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"")
