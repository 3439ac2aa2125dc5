// SPDX-License-Identifier: GPL-3.0-or-later
// How the program ends: at once on the run time's end, and after its report on a failure that no
// handler caught.
#include "forms/run_time/forms_application.h"
#include "forms/run_time/program_end.h"
#include "forms_test_fixture.h"
#include "tiny_window.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <stdexcept>

namespace {

// Counts the close events a window is sent.
class CloseCounter final : public QObject {
public:
    int closes = 0;

protected:
    // Sees each event before the watched window does. The base call returns false, so counting
    // never swallows the event and the window still handles it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};

// Throws from inside an event override, so the exception starts below Qt's own event delivery
// rather than in a slot. Only QEvent::User sets it off; other events take QObject's normal path.
class FailingHandler final : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler gave up");
        return QObject::event(event);
    }
};

} // namespace

class ProgramEndTest final : public QObject {
    Q_OBJECT

private slots:
    void endClosesEveryWindowWithoutAsking();
    void unhandledFailureIsReportedThenEnds();
    void failureEscapingAClickHandlerIsReportedThenEnds();
};

void ProgramEndTest::endClosesEveryWindowWithoutAsking() {
    QWidget first;
    QWidget second;
    CloseCounter counter;
    first.installEventFilter(&counter);
    second.installEventFilter(&counter);
    first.show();
    second.show();
    // Created before the run, since a spy records only what is emitted after it is connected.
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    QCOMPARE(forms::test::runProgram({[] { forms::end(); }}), EXIT_SUCCESS);

    QCOMPARE(quitting.count(), 1);
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
    // Hidden is not enough: QWidget::close() would also hide a window, but it sends a Close event
    // first, which a window may ignore to stay open. A count of zero shows that no window was
    // asked.
    QCOMPARE(counter.closes, 0);
}

void ProgramEndTest::unhandledFailureIsReportedThenEnds() {
#if defined(__arm__)
    // QSKIP returns from the test function, so on this target nothing below it runs.
    QSKIP("Debian's Qt for 32-bit ARM has no unwind tables: an exception thrown in an event "
          "override cannot cross Qt's frames to notify(); the handlers catch it themselves");
#endif
    forms::test::TinyWindow window;
    window.show();
    FailingHandler handler;
    const forms::test::ModalBoxAnswerer boxes;

    // Posting only queues the event, and the queue takes ownership of it. The throw therefore
    // comes once events are delivered during the run, which is given no steps of its own.
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCOMPARE(forms::test::runProgram({}), EXIT_FAILURE);

    // Titled and worded as the start said.
    QCOMPARE(boxes.seen().size(), 1);
    // A failed QCOMPARE returns from the test, so the size check above keeps front() from being
    // called on an empty list.
    QCOMPARE(boxes.seen().front().icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen().front().title, QStringLiteral("Prova dei moduli"));
    // The exception's what() text, "handler gave up", follows the prefix "Guasto: ".
    QCOMPARE(boxes.seen().front().text, QStringLiteral("Guasto: handler gave up"));
    QVERIFY(!window.isVisible());
}

// Reached through Qt's signal and its button's frames, as a click reaches the program's handlers.
void ProgramEndTest::failureEscapingAClickHandlerIsReportedThenEnds() {
    forms::test::TinyWindow window;
    window.show();
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, &button, [] {
        forms::runHandler([] { throw std::runtime_error("click handler gave up"); });
    });
    const forms::test::ModalBoxAnswerer boxes;

    // click() emits clicked synchronously and the connection is direct, so the lambda throws
    // within this step, before click() could return.
    QCOMPARE(forms::test::runProgram({[&button] { button.click(); }}), EXIT_FAILURE);

    QCOMPARE(boxes.seen().size(), 1);
    QCOMPARE(boxes.seen().front().icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen().front().title, QStringLiteral("Prova dei moduli"));
    QCOMPARE(boxes.seen().front().text, QStringLiteral("Guasto: click handler gave up"));
    QVERIFY(!window.isVisible());
}

ELLITTICO_FORMS_TEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
