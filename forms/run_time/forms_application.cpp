// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/forms_application.h"

#include "forms/run_time/bundled_fonts.h"
#include "forms/run_time/form_accessibility.h"
#include "forms/run_time/form_message_box.h"
#include "forms/run_time/menu_bar_keys.h"
#include "forms/run_time/platform_host.h"
#include "forms/run_time/program_end.h"
#include "forms/windows/form_font.h"
#include "forms/windows/painting_below_one.h"

#include <QWidget>

#include <exception>
#include <new>

namespace forms {

FormsApplication::FormsApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // A face that fails to load leaves its texts to the substitutes below: readable, if not the
    // same glyphs on every machine.
    const BundledFonts bundled = installBundledFonts();
    for (const QString& file : bundled.failedFiles)
        qWarning("cannot load the font %s", qPrintable(file));
    installFontSubstitutes();
    installFormAccessibility();
    installMenuBarKeys();
    // The menu bar that the keyboard reached is drawn by a style of its own over the platform's.
    replaceStyleForMenuBarKeys();
    if (host::mayPaintBelowOne())
        installPaintingBelowOne();
    host::install();
}

int FormsApplication::exec() {
    host::beforeEventLoop();
    return QApplication::exec();
}

bool FormsApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentFailure();
    }
    return false;
}

void FormsApplication::reportEscapedFailure() {
    auto* application = dynamic_cast<FormsApplication*>(QCoreApplication::instance());
    if (!application)
        throw;
    application->reportCurrentFailure();
}

void FormsApplication::reportCurrentFailure() {
    QString description;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        description = m_failureTexts.outOfMemory;
    } catch (const std::exception& failure) {
        description = m_failureTexts.failureWithReason.arg(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        description = m_failureTexts.failure;
    }

    // A failure while the first one is being reported must not stack a box on the box.
    if (m_reportingFailure) {
        end(EXIT_FAILURE);
        return;
    }
    // The report ends the program; in a browser only once its box is closed, after this returns.
    m_reportingFailure = true;
    reportUnhandledFailure(description);
}

void FormsApplication::reportUnhandledFailure(const QString& description) {
    // The box closed, the report is over: the application object may outlive this end (a test's).
    showError(activeWindow(), m_programTitle.isEmpty() ? applicationName() : m_programTitle,
              description, [this] {
                  m_reportingFailure = false;
                  end(EXIT_FAILURE);
              });
}

} // namespace forms
