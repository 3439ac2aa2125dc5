// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace forms {

// One setting that tells Qt where to show the windows, as the user gave it: an environment
// variable ("DISPLAY") or an argument ("-display"), and its value, empty where it is not set.
struct DisplaySetting {
    QString name;
    QString value;

    friend bool operator==(const DisplaySetting&, const DisplaySetting&) = default;
};

// What Qt reads to find a display server: DISPLAY and WAYLAND_DISPLAY always, set or not, then
// QT_QPA_PLATFORM and the -platform and -display arguments, where given.
[[nodiscard]] QList<DisplaySetting> displaySettings(int argc, const char* const* argv);

// While it lives, the one fatal message Qt gives while the application object is made, that no
// platform could be started (the display named answers nobody, or none is named), ends the
// program with status 1 and the given line on standard error, instead of Qt's lines and an
// abort. The other messages Qt gives meanwhile are passed on once the guard ends. Ended by
// release() once the application object stands, or by its destruction.
class PlatformStartGuard final {
public:
    explicit PlatformStartGuard(const QString& failureLine);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    void release();

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void handleMessage(QtMsgType type, const QMessageLogContext& context,
                              const QString& text);

    QByteArray m_failureLine;
    QtMessageHandler m_previous = nullptr;
    QList<HeldMessage> m_held;
    bool m_active = false;
};

} // namespace forms
