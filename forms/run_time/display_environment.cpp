// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/run_time/display_environment.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace forms {

namespace {

// Qt's message handler is a plain function: the guard that stands, if any, is found here.
PlatformStartGuard* standingGuard = nullptr;

[[nodiscard]] DisplaySetting variable(const char* name) {
    return {QString::fromLatin1(name), qEnvironmentVariable(name)};
}

} // namespace

QList<DisplaySetting> displaySettings(int argc, const char* const* argv) {
    QList<DisplaySetting> settings{variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
    if (const DisplaySetting platform = variable("QT_QPA_PLATFORM"); !platform.value.isEmpty())
        settings << platform;
    // Qt takes its options with one dash or two, each followed by its value.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* option = argv[i];
        if (!option || option[0] != '-')
            continue;
        if (option[1] == '-')
            ++option;
        if (std::strcmp(option, "-platform") == 0 || std::strcmp(option, "-display") == 0)
            settings << DisplaySetting{QString::fromLocal8Bit(option),
                                       QString::fromLocal8Bit(argv[i + 1])};
    }
    return settings;
}

PlatformStartGuard::PlatformStartGuard(const QString& failureLine)
    : m_failureLine(failureLine.toLocal8Bit() + '\n') {
    if (standingGuard)
        return; // one at a time; an inner one guards nothing
    standingGuard = this;
    m_active = true;
    m_previous = qInstallMessageHandler(&PlatformStartGuard::handleMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    release();
}

void PlatformStartGuard::release() {
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(m_previous);
    standingGuard = nullptr;
    for (const HeldMessage& message : std::as_const(m_held)) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        if (m_previous)
            m_previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    m_held.clear();
}

void PlatformStartGuard::handleMessage(QtMsgType type, const QMessageLogContext& context,
                                       const QString& text) {
    PlatformStartGuard* guard = standingGuard;
    if (!guard)
        return;
    // Making the application object, Qt gives a fatal message for one thing alone: no platform
    // plugin could start. Its lines before it say the same in other words.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s", guard->m_failureLine.constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    guard->m_held.append({type, QByteArray(context.file), context.line,
                          QByteArray(context.function), QByteArray(context.category), text});
}

} // namespace forms
