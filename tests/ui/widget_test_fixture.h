// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every widget test shares: the program's own application object on the offscreen platform,
// set up as app/main.cpp sets it up; a guard that fails the running test on any modal box it did
// not announce, and an answerer for the boxes it does; and the finders and helpers of the windows.

#include "forms/application_start.h"
#include "forms/form_message_box.h"
#include "localised_text.h"

#include "ui/main_window.h"
#include "ui/program_identity.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ui::test {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
    QSize size;
    bool wholeTextShows = false; // no line of the text is cut off at the right or the bottom
};

inline const char* const expectedBoxProperty = "ellittico_test_expected";

// Delivers the posted events, and those they post in turn, until a round delivers none: Qt posts
// a message box's own layout request, on which it sizes the box again, only when that of the box's
// button row has run.
inline void runPostedEvents() {
    class Counter final : public QObject {
    public:
        int delivered = 0;

    protected:
        bool eventFilter(QObject*, QEvent*) override {
            ++delivered;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    for (int round = 0; round < 10; ++round) {
        counter.delivered = 0;
        QCoreApplication::sendPostedEvents();
        if (counter.delivered == 0)
            break;
    }
    qApp->removeEventFilter(&counter);
}

// While it lives, every modal message box that opens is expected: it is recorded and closed with
// its OK button. A test that expects a box checks seen(); one that expects none checks that seen()
// is empty. A test that acts on the box itself does so in beforeAnswer; a box it closes there is
// not answered again.
class ModalBoxAnswerer final : public QObject {
public:
    explicit ModalBoxAnswerer(std::function<void(QMessageBox&)> beforeAnswer = {})
        : m_beforeAnswer(std::move(beforeAnswer)) {
        qApp->installEventFilter(this);
    }

    [[nodiscard]] const QList<SeenBox>& seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            box->setProperty(expectedBoxProperty, true);
            QTimer::singleShot(0, this, [this, shown = QPointer<QMessageBox>(box)] {
                // Measured as the user sees it, not as Qt first shows it.
                runPostedEvents();
                if (shown)
                    answer(*shown);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(QMessageBox& box) {
        const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
        const bool wholeTextShows =
            label && label->height() >= label->heightForWidth(label->width()) &&
            (label->wordWrap() || label->width() >= label->sizeHint().width());
        m_seen.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                       box.windowModality(), box.parentWidget(), box.size(), wholeTextShows});
        if (m_beforeAnswer)
            m_beforeAnswer(box);
        if (!box.isVisible())
            return;
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->click();
        else
            box.reject();
    }

    std::function<void(QMessageBox&)> m_beforeAnswer;
    QList<SeenBox> m_seen;
};

// Lives for the whole test program: a modal box that no answerer expects fails the running test
// with the box's text, and is closed, instead of waiting for a user until CTest's timeout.
class UnexpectedBoxGuard final : public QObject {
public:
    UnexpectedBoxGuard() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && dialog->isModal()) {
            // After the answerers, which mark the boxes they expect.
            QTimer::singleShot(0, this, [shown = QPointer<QDialog>(dialog)] {
                if (!shown || shown->property(expectedBoxProperty).toBool() || !shown->isVisible())
                    return;
                const auto* box = qobject_cast<QMessageBox*>(shown.data());
                const QString what = box ? box->text() : shown->windowTitle();
                QTest::qFail(qPrintable(QStringLiteral("unexpected modal box: ") + what), __FILE__,
                             __LINE__);
                shown->reject();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The output boxes, in the order the calculation writes them (by calc::FilterOutput).
inline const QStringList outputBoxNames{u"Text11"_s, u"Text2"_s, u"Text3"_s,  u"Text4"_s,
                                        u"Text5"_s,  u"Text9"_s, u"Text10"_s, u"Text6"_s,
                                        u"Text7"_s,  u"Text8"_s};

// Form1 as the program opens it, shown and active; null if it never became active.
[[nodiscard]] inline std::unique_ptr<MainWindow> openMainWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// The program's Form2 windows, open or closed.
[[nodiscard]] inline QList<QWidget*> chartWindows() {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form2"))
            found << window;
    }
    return found;
}

[[nodiscard]] inline QWidget* chartWindow() {
    const QList<QWidget*> found = chartWindows();
    return found.size() == 1 ? found.front() : nullptr;
}

// A widget of the window by its name; the test ends at once if there is none.
template <typename T> [[nodiscard]] T& child(const QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no %s %s", T::staticMetaObject.className(), qPrintable(name));
    return *found;
}

[[nodiscard]] inline QLineEdit& box(const QWidget& window, const QString& name) {
    return child<QLineEdit>(window, name);
}

[[nodiscard]] inline QComboBox& combo1(const QWidget& window) {
    return child<QComboBox>(window, QStringLiteral("Combo1"));
}

[[nodiscard]] inline QPushButton& calcola(const QWidget& window) {
    return child<QPushButton>(window, QStringLiteral("Command1"));
}

// An item of the window's menu bar, on the bar or in one of its menus, by its name.
[[nodiscard]] inline QAction& menuItem(const QWidget& window, const char* name) {
    const auto* bar = window.findChild<const QMenuBar*>();
    auto* found = bar ? bar->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no menu item %s", name);
    return *found;
}

// "Costruire bobine": the chart window it shows, null unless there is exactly one.
[[nodiscard]] inline QWidget* openChart(const QWidget& window) {
    menuItem(window, "bob").trigger();
    return chartWindow();
}

// The texts of the calculation rows are written with a point; the locale's separator replaces it.
[[nodiscard]] inline QString localised(const QString& text) {
    return QString::fromStdString(
        test_cases::localised(text.toStdString(), QLocale::system().decimalPoint().toStdString()));
}

// An error or an information box over the window, titled as the program titles its boxes; it
// returns once the box is closed.
inline void showBoxOver(QWidget& window, bool error, const QString& text) {
    const QString title = QStringLiteral("Calcolo filtri a funzione ellittica");
    if (error)
        forms::showError(&window, title, text);
    else
        forms::showInformation(&window, title, text);
}

// Runs the event loop with the user's steps spaced out in it, the way the program runs. Returns
// the loop's code, or -1 if the program was still running when the watchdog fired. Whatever has
// not fired when the run is over is cancelled, so that no step or watchdog of this run can end
// the event loop of a later one.
inline int runProgram(const QList<std::function<void()>>& steps) {
    QObject timers;
    int delay = 0;
    for (const auto& step : steps) {
        QTimer::singleShot(delay, &timers, step);
        delay += 50;
    }
    QTimer::singleShot(delay + 3000, &timers, [] { QCoreApplication::exit(-1); });
    return QApplication::exec();
}

// Replaces the text of a box as a user would: typed, or pasted where it holds a tab or newline
// that typing would turn into a move of the focus.
inline void enterText(QLineEdit& target, const QString& text) {
    target.setFocus();
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Delete);
    if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')))
        target.insert(text);
    else
        QTest::keyClicks(&target, text);
}

// Replaces the text of a box with what the user pastes from the clipboard, any character at all.
inline void pasteText(QLineEdit& target, const QString& text) {
    QApplication::clipboard()->setText(text);
    target.setFocus();
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
}

} // namespace ui::test

// QTEST_MAIN with the forms layer's application object, forced onto the offscreen platform
// before it is made, and the guard against unexpected modal boxes.
#define ELLITTICO_UI_TEST_MAIN(TestObject) ELLITTICO_UI_TEST_MAIN_ON(TestObject, "offscreen")

// The same on another platform, for what only a display server shows.
#define ELLITTICO_UI_TEST_MAIN_ON(TestObject, platformName)                                        \
    int main(int argc, char* argv[]) {                                                             \
        forms::ApplicationStart start = ui::programStart();                                        \
        start.platform = platformName;                                                             \
        const auto application = forms::startApplication(argc, argv, start);                       \
        const ui::test::UnexpectedBoxGuard unexpectedBoxes;                                        \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
