// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_window_properties.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace ui::test {

namespace {

// Reads window properties from the X server over Qt's own xcb connection, so a test sees what a
// window manager sees and not Qt's record of it. Each public reader goes through property(), which
// makes two round trips, name to atom and atom to value, and then decodes the bytes as text or as
// a 32-bit number. Without an X11 connection the readers give an empty string or nullopt. xcb
// allocates replies with malloc, hence the deleter that calls free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeReply>;

[[nodiscard]] xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

[[nodiscard]] PropertyReply property(xcb_window_t window, const char* name) {
    xcb_connection_t* x = connection();
    if (!x || window == XCB_WINDOW_NONE)
        return nullptr;
    // The 1 looks up existing atoms only: a name no client has interned gives XCB_ATOM_NONE
    // instead of creating an atom.
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return nullptr;
    // The length counts 32-bit units, so at most 4096 bytes come back and a longer value is cut.
    PropertyReply reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return nullptr;
    return reply;
}

[[nodiscard]] xcb_window_t rootWindow() {
    xcb_connection_t* x = connection();
    if (!x)
        return XCB_WINDOW_NONE;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    if (screens.rem == 0)
        return XCB_WINDOW_NONE;
    return screens.data->root;
}

} // namespace

QString windowTextProperty(const QWidget& window, const char* name) {
    const PropertyReply reply = property(static_cast<xcb_window_t>(window.winId()), name);
    if (!reply)
        return {};
    // WM_NAME is Latin-1 by ICCCM, _NET_WM_NAME UTF-8; the titles here read the same in both.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

std::optional<std::uint32_t> windowCardinalProperty(const QWidget* window, const char* name) {
    const xcb_window_t id = window ? static_cast<xcb_window_t>(window->winId()) : rootWindow();
    const PropertyReply reply = property(id, name);
    // The length is in bytes: at least one whole value must be there before it is read.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

std::optional<WindowManagerState> windowManagerState(const QWidget& window) {
    const std::optional<std::uint32_t> state = windowCardinalProperty(&window, "WM_STATE");
    if (!state)
        return std::nullopt;
    return static_cast<WindowManagerState>(*state);
}

std::optional<std::uint32_t> activeXWindow() {
    return windowCardinalProperty(nullptr, "_NET_ACTIVE_WINDOW");
}

} // namespace ui::test
