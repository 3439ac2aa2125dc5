// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/form_message_box.h"
#include "forms/run_time/forms_application.h"
#include "widget_test_fixture.h"
#include "x11_window_properties.h"

#include <memory>

// What the title bars show, read from the X server: each window's caption alone, with nothing of
// the program's appended. Runs on the xcb platform, under a display server of its own.
class WindowTitlesTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titleBarShowsTheCaptionAlone_data();
    void titleBarShowsTheCaptionAlone();

private:
    std::unique_ptr<ui::MainWindow> m_window;
};

void WindowTitlesTest::init() {
    m_window = std::make_unique<ui::MainWindow>(ui::test::programWindows());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WindowTitlesTest::cleanup() {
    m_window.reset();
}

void WindowTitlesTest::titleBarShowsTheCaptionAlone_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("Form1") << "Form1"
                           << "Calcolo filtri a funzione ellittica";
    QTest::newRow("Form2") << "Form2"
                           << "induttori";
    QTest::newRow("a message box") << "box"
                                   << "Calcolo filtri a funzione ellittica";
}

void WindowTitlesTest::titleBarShowsTheCaptionAlone() {
    QFETCH(QString, window);
    QFETCH(QString, title);

    QWidget* shown = m_window.get();
    std::unique_ptr<forms::FormMessageBox> box;
    if (window == QLatin1String("Form2")) {
        shown = ui::test::openChart(*m_window);
    } else if (window == QLatin1String("box")) {
        // Shown without waiting for an answer, as the error box is titled.
        box = std::make_unique<forms::FormMessageBox>(
            QMessageBox::Critical, QStringLiteral("Calcolo filtri a funzione ellittica"),
            QStringLiteral("Overflow"), m_window.get());
        box->setProperty(ui::test::expectedBoxProperty, true);
        box->show();
        shown = box.get();
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QCOMPARE(shown->windowTitle(), title);
    QTRY_COMPARE(ui::test::windowTextProperty(*shown, "_NET_WM_NAME"), title);
    QCOMPARE(ui::test::windowTextProperty(*shown, "WM_NAME"), title);
}

ELLITTICO_UI_TEST_MAIN_ON(WindowTitlesTest, "xcb")
#include "window_titles_test.moc"
