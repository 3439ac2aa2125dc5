#include "ui/forms/forms_application.h"

#include "ui/forms/bundled_fonts.h"
#include "ui/forms/form_accessibility.h"
#include "ui/forms/form_font.h"
#include "ui/forms/forms_runtime.h"

#include <exception>
#include <new>

namespace ui::forms {

detail::BeforeApplication::BeforeApplication() {
    chooseBundledFontEngine();
}

FormsApplication::FormsApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // A face that fails to load leaves its texts to the substitutes below: readable, if not the
    // same glyphs on every machine.
    const BundledFonts bundled = installBundledFonts();
    for (const QString& file : bundled.failedFiles)
        qWarning("cannot load the font %s", qPrintable(file));
    installFontSubstitutes();
    installFormAccessibility();
    // The program ends when its last window closes, whichever that is.
    setQuitOnLastWindowClosed(true);
}

QString FormsApplication::programTitle() {
    const auto* application = dynamic_cast<const FormsApplication*>(QCoreApplication::instance());
    if (!application || application->m_programTitle.isEmpty())
        return QCoreApplication::applicationName();
    return application->m_programTitle;
}

bool FormsApplication::notify(QObject* receiver, QEvent* event) {
    QString description;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        description = QStringLiteral("Memoria esaurita");
    } catch (const std::exception& failure) {
        description =
            QStringLiteral("Errore non gestito: %1").arg(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        description = QStringLiteral("Errore non gestito");
    }

    // A failure while the first one is being reported must not stack a box on the box.
    if (m_reportingFailure) {
        end(EXIT_FAILURE);
        return false;
    }
    // The report ends the program; in a browser only once its box is closed, after this returns.
    m_reportingFailure = true;
    reportUnhandledFailure(description);
    return false;
}

} // namespace ui::forms
