#pragma once

// What every widget test shares: the program's own application object on the offscreen platform,
// set up as app/main.cpp sets it up, and an answerer for the modal boxes a test causes.

#include "ui/forms_application.h"
#include "ui/main_window.h"
#include "ui/program_identity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <QtTest>

namespace ui::test {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
};

// While it lives, every modal message box that opens is recorded and closed with its OK button, so
// a test never hangs on one. A test that expects a box checks seen(); one that expects none checks
// that seen() is empty.
class ModalBoxAnswerer final : public QObject {
public:
    ModalBoxAnswerer()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalBoxAnswerer::answer);
        m_poll.start(5);
    }

    [[nodiscard]] const QList<SeenBox>& seen() const { return m_seen; }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                       box->windowModality(), box->parentWidget()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer m_poll;
    QList<SeenBox> m_seen;
};

} // namespace ui::test

// QTEST_MAIN with the forms layer's application object, forced onto the offscreen platform
// before it is made.
#define ELLITTICO_UI_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        ui::FormsApplication application(argc, argv);                                              \
        ui::setProgramIdentity();                                                                  \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
