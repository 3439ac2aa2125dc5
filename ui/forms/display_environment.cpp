#include "ui/forms/display_environment.h"

#include <QtGlobal>

#include <cstring>

namespace ui::forms {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)

namespace {

[[nodiscard]] bool isSet(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// Qt takes its options with one dash or two, each followed by its value.
[[nodiscard]] bool namesDisplay(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char* option = argv[i];
        if (!option || option[0] != '-')
            continue;
        if (option[1] == '-')
            ++option;
        if (std::strcmp(option, "-platform") == 0 || std::strcmp(option, "-display") == 0)
            return true;
    }
    return false;
}

} // namespace

bool displayIsNamed(int argc, const char* const* argv) {
    // A Wayland session without WAYLAND_DISPLAY still has its compositor's default socket.
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland" || namesDisplay(argc, argv);
}

#else

bool displayIsNamed(int, const char* const*) {
    return true;
}

#endif

QString noDisplayMessage(const QString& program) {
    return QStringLiteral("%1: nessuno schermo grafico a disposizione, DISPLAY e WAYLAND_DISPLAY "
                          "non sono impostate: avviare il programma da una sessione grafica, "
                          "oppure impostare DISPLAY (per esempio DISPLAY=:0)")
        .arg(program);
}

} // namespace ui::forms
