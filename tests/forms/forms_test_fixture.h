// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every test of the forms layer shares, and the window tests with it: the layer's application
// object on the offscreen platform, made by the one start-up call; a guard that fails the running
// test on any modal box it did not announce, and an answerer for the boxes it does; and the run of
// the event loop with the user's steps spaced out in it.

#include "forms/run_time/application_start.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

namespace forms::test {

// What a screen reader is offered of the object, asked the way it asks; null for none.
inline QAccessibleInterface* interfaceOf(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The names of the node's children, in order, as a screen reader reads them.
inline QStringList childNames(const QAccessibleInterface& parent) {
    QStringList names;
    for (int i = 0; i < parent.childCount(); ++i) {
        const QAccessibleInterface* child = parent.child(i);
        names << (child ? child->text(QAccessible::Name) : QStringLiteral("<none>"));
    }
    return names;
}

// A scheme whose text in fields, window text and button text are three colours apart, so that a
// drawing shows which of them it takes.
inline QPalette textColoursApart() {
    QPalette scheme(QColor(200, 180, 160));
    scheme.setColor(QPalette::Text, QColor(120, 20, 20));
    scheme.setColor(QPalette::WindowText, QColor(20, 20, 120));
    scheme.setColor(QPalette::ButtonText, QColor(20, 120, 20));
    return scheme;
}

// The application's palette for the life of a test, the original one back afterwards, whatever
// the test's outcome.
class SchemeInForce final {
public:
    explicit SchemeInForce(const QPalette& scheme) : m_original(QApplication::palette()) {
        QApplication::setPalette(scheme);
        QCoreApplication::processEvents();
    }
    ~SchemeInForce() {
        QApplication::setPalette(m_original);
        QCoreApplication::processEvents();
    }
    SchemeInForce(const SchemeInForce&) = delete;
    SchemeInForce& operator=(const SchemeInForce&) = delete;

private:
    QPalette m_original;
};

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

// A widget of the window by its design name, which is its object name; the test stops if there is
// none, as every later step would fail on it.
template <typename T> [[nodiscard]] T& child(const QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no %s %s", T::staticMetaObject.className(), qPrintable(name));
    return *found;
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

// The point and comma runs name the separator they are about in ELLITTICO_TEST_DECIMAL. A machine
// that cannot give it (a locale the system does not know) must fail the run, not let it test the
// other separator quietly.
inline bool givesTheRunsDecimalSeparator() {
    const QString expected = qEnvironmentVariable("ELLITTICO_TEST_DECIMAL");
    const QString given = QLocale::system().decimalPoint();
    if (expected.isEmpty() || given == expected)
        return true;
    qCritical(
        "this run is about the decimal separator '%s', but the environment (LC_ALL=%s) gives '%s'",
        qPrintable(expected), qPrintable(qEnvironmentVariable("LC_ALL")), qPrintable(given));
    return false;
}

// What a test of the layer alone starts with: a program of no name of ours, titled and saying its
// failures in texts of the test's own.
[[nodiscard]] inline ApplicationStart formsTestStart() {
    return {.name = QStringLiteral("forms_test"),
            .title = QStringLiteral("Prova dei moduli"),
            .failureTexts = {QStringLiteral("Memoria finita"), QStringLiteral("Guasto: %1"),
                             QStringLiteral("Guasto")},
            .cachePrefix = QStringLiteral("forms_test"),
            .platform = "offscreen"};
}

// What the layer's test windows are made with, as that start makes them.
[[nodiscard]] inline WindowEnvironment testWindows() {
    return windowEnvironment(formsTestStart());
}

} // namespace forms::test

// QTEST_MAIN with the forms layer's application object, made by the one start-up call from the
// given start, and the guard against unexpected modal boxes.
#define ELLITTICO_TEST_MAIN_FROM(TestObject, startSettings)                                        \
    int main(int argc, char* argv[]) {                                                             \
        const auto application = forms::startApplication(argc, argv, startSettings);               \
        if (!forms::test::givesTheRunsDecimalSeparator())                                          \
            return 1;                                                                              \
        const forms::test::UnexpectedBoxGuard unexpectedBoxes;                                     \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The layer's tests, on the offscreen platform.
#define ELLITTICO_FORMS_TEST_MAIN(TestObject)                                                      \
    ELLITTICO_TEST_MAIN_FROM(TestObject, forms::test::formsTestStart())
