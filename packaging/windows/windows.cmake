# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows products: the program file's icon and version, what goes beside the program (its
# licence, the notices and licences of what is built into it, a read-me), and the zip and the
# installer CPack makes of them. Included by packaging/CMakeLists.txt.

set(ELLITTICO_PROGRAM_ICON ${PROJECT_SOURCE_DIR}/ui/assets/program_icon.ico)
configure_file(windows/ellittico.rc.in ${CMAKE_CURRENT_BINARY_DIR}/ellittico.rc @ONLY)
target_sources(ellittico PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ellittico.rc)

# Qt is linked in: its licences, and those of the code it builds in, come from the prefix that
# tools/cross/build_qt.sh made from Debian's source.
set(qt_licences ${QT6_INSTALL_PREFIX}/licences)
if(NOT EXISTS ${qt_licences}/.complete)
    message(FATAL_ERROR "${qt_licences} is missing: build Qt with tools/cross/build_qt.sh windows")
endif()
file(READ ${qt_licences}/qt6-base.version ELLITTICO_QT_DEBIAN_VERSION)
string(STRIP "${ELLITTICO_QT_DEBIAN_VERSION}" ELLITTICO_QT_DEBIAN_VERSION)
file(READ ${QT6_INSTALL_PREFIX}/configure.options ELLITTICO_QT_CONFIGURE_OPTIONS)
string(REPLACE "\n" " " ELLITTICO_QT_CONFIGURE_OPTIONS "${ELLITTICO_QT_CONFIGURE_OPTIONS}")
string(STRIP "${ELLITTICO_QT_CONFIGURE_OPTIONS}" ELLITTICO_QT_CONFIGURE_OPTIONS)
file(GLOB qt_licence_files ${qt_licences}/*.txt ${qt_licences}/*.copyright)

if(ELLITTICO_BUNDLE_FONTS)
    file(READ ${PROJECT_SOURCE_DIR}/packaging/bundled_fonts_notice.txt ELLITTICO_FONTS_NOTICE)
    get_property(font_packages GLOBAL PROPERTY ELLITTICO_BUNDLED_FONT_PACKAGES)
    foreach(package IN LISTS font_packages)
        install(FILES /usr/share/doc/${package}/copyright
            DESTINATION licences RENAME ${package}.copyright)
    endforeach()
endif()

set(CPACK_PACKAGE_FILE_NAME ${ELLITTICO_PROGRAM_NAME}-${PROJECT_VERSION}-windows-x86_64)
# The tests of the products find them here.
set_property(GLOBAL PROPERTY ELLITTICO_WINDOWS_ARCHIVE ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set_property(GLOBAL PROPERTY ELLITTICO_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
configure_file(windows/third_party_notices.txt.in
    ${CMAKE_CURRENT_BINARY_DIR}/THIRD_PARTY_NOTICES.txt @ONLY)
configure_file(windows/leggimi.txt.in ${CMAKE_CURRENT_BINARY_DIR}/LEGGIMI.txt @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/THIRD_PARTY_NOTICES.txt
    ${CMAKE_CURRENT_BINARY_DIR}/LEGGIMI.txt
    DESTINATION .)
install(FILES ${qt_licence_files} DESTINATION licences)

# The products build the program alone, not the tests beside it; it is stripped as it is linked.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${ELLITTICO_PROGRAM_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${ELLITTICO_PROGRAM_NAME})
# The Start menu entry: the program, under the window's caption.
set(CPACK_PACKAGE_EXECUTABLES ${ELLITTICO_PROGRAM_NAME} "Calcolo filtri ellittici")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# A 64-bit installer for a 64-bit program: it needs no 32-bit layer and writes the 64-bit registry.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME ${ELLITTICO_PROGRAM_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${ELLITTICO_PROGRAM_NAME})
set(CPACK_NSIS_INSTALLED_ICON_NAME ${ELLITTICO_PROGRAM_NAME}.exe)
set(CPACK_NSIS_MUI_ICON ${ELLITTICO_PROGRAM_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ELLITTICO_PROGRAM_ICON})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
