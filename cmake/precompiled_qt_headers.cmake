# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt headers nearly every file of the windows and of their tests reads, compiled once per
# target, or once per folder of Qt Test programs (whose flags are the same), instead of once per
# file: most of a file's compile time is spent in them. The asan build reads them file by file
# (CMAKE_DISABLE_PRECOMPILE_HEADERS), so that a file lacking an include still fails somewhere.
set(ELLITTICO_QT_COMMON_HEADERS
    <QApplication> <QComboBox> <QFontMetrics> <QImage> <QLabel> <QLineEdit> <QList> <QMenu>
    <QMenuBar> <QMessageBox> <QPainter> <QPushButton> <QString> <QWidget>)

function(ellittico_precompile_qt_headers target)
    target_precompile_headers(${target} PRIVATE ${ELLITTICO_QT_COMMON_HEADERS})
endfunction()

# The first Qt Test program of a folder compiles the headers, with Qt Test's; the others reuse
# its copy.
function(ellittico_precompile_qt_test_headers target)
    get_directory_property(owner ELLITTICO_QT_TEST_HEADERS_OWNER)
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${ELLITTICO_QT_COMMON_HEADERS} <QtTest>)
        set_directory_properties(PROPERTIES ELLITTICO_QT_TEST_HEADERS_OWNER ${target})
    endif()
endfunction()
