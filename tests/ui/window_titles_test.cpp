#include "widget_test_fixture.h"

#include "ui/forms/form_message_box.h"
#include "ui/forms/forms_application.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// A text property of the window as the X server holds it, which is what a window manager and a
// task bar show; null if the window or the property is missing.
QString windowProperty(const QWidget& window, const char* name) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> property(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom,
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!property || property->type == XCB_ATOM_NONE)
        return {};
    // WM_NAME is Latin-1 by ICCCM, _NET_WM_NAME UTF-8; the titles here read the same in both.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property.get())),
                             xcb_get_property_value_length(property.get()));
}

} // namespace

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
    m_window = std::make_unique<ui::MainWindow>();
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
    std::unique_ptr<ui::forms::FormMessageBox> box;
    if (window == QLatin1String("Form2")) {
        shown = ui::test::openChart(*m_window);
    } else if (window == QLatin1String("box")) {
        // Shown without waiting for an answer, as the error box is titled.
        box = std::make_unique<ui::forms::FormMessageBox>(
            QMessageBox::Critical, ui::forms::FormsApplication::programTitle(),
            QStringLiteral("Overflow"), m_window.get());
        box->setProperty(ui::test::expectedBoxProperty, true);
        box->show();
        shown = box.get();
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QCOMPARE(shown->windowTitle(), title);
    QTRY_COMPARE(windowProperty(*shown, "_NET_WM_NAME"), title);
    QCOMPARE(windowProperty(*shown, "WM_NAME"), title);
}

ELLITTICO_UI_TEST_MAIN_ON(WindowTitlesTest, "xcb")
#include "window_titles_test.moc"
