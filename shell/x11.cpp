/*
 * Talks to the X server through xcb: a request goes out, its reply is awaited, copied into a
 * standard container and freed. The property readers share getProperty() and check the item format
 * before touching the data, so a property that is unset, stored otherwise or on a vanished window
 * reads as empty. No state is kept between calls, and apart from appConnection() the functions
 * take a connection that must not be null. Requests without a reply are only queued here; a caller
 * that needs them at the server must flush.
 */
#include "shell/x11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tetrasec::shell::x11 {

namespace {

// `length` counts units of 32 bits, whatever the item format. The caller frees the reply, which is
// null when the request failed.
xcb_get_property_reply_t *getProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                                      uint32_t length)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, length), &error);
    free(error);  // a window that is gone has no properties
    return reply;
}

}

xcb_connection_t *appConnection()
{
    // Null before the application object exists and on a platform other than X11. The connection
    // stays Qt's, so callers must not disconnect it.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    return atoms(c, {name}).front();
}

std::vector<xcb_atom_t> atoms(xcb_connection_t *c, std::initializer_list<const char *> names)
{
    // The requests are all sent before the first reply is awaited.
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const char *name : names)
        cookies.push_back(xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name));
    std::vector<xcb_atom_t> out;
    out.reserve(names.size());
    for (const xcb_intern_atom_cookie_t &cookie : cookies) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
        // A failed reply still fills its place, so out[i] belongs to names[i]; windowManager()
        // indexes by that order.
        out.push_back(reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
        free(reply);
    }
    return out;
}

std::vector<uint32_t> property32(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                                 uint32_t maxItems)
{
    std::vector<uint32_t> out;
    xcb_get_property_reply_t *reply = getProperty(c, w, property, type, maxItems);
    if (reply && reply->format == 32) {
        const auto *items = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The value length is in bytes: four frame extents give 16, hence 4 items.
        out.assign(items, items + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return out;
}

xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    const std::vector<uint32_t> value = property32(c, w, property, XCB_ATOM_WINDOW, 1);
    return value.size() == 1 ? value.front() : xcb_window_t(XCB_WINDOW_NONE);
}

std::string textProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    std::string out;
    // 1024 units are 4096 bytes; a longer text is cut there.
    xcb_get_property_reply_t *reply = getProperty(c, w, property, type, 1024);
    if (reply && reply->format == 8)
        out.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                   size_t(xcb_get_property_value_length(reply)));
    free(reply);
    return out;
}

void setWindowProperty(xcb_connection_t *c, xcb_window_t on, xcb_atom_t property, xcb_window_t value)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, on, property, XCB_ATOM_WINDOW, 32, 1, &value);
}

Manager windowManager(xcb_connection_t *c)
{
    const std::vector<xcb_atom_t> a =
        atoms(c, {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS"});
    const xcb_window_t root = rootOf(c);
    const xcb_window_t check = windowProperty(c, root, a[0]);
    // A manager that died can leave the root's property behind; the second read then finds no
    // window naming itself.
    if (check == XCB_WINDOW_NONE || windowProperty(c, check, a[0]) != check)
        return Manager::None;
    const std::vector<uint32_t> supported = property32(c, root, a[1], XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), a[2]) != supported.end() ? Manager::AnswersFrameRequests
                                                                                  : Manager::NoFrameRequests;
}

void requestFrameExtents(xcb_connection_t *c, xcb_window_t w)
{
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with these masks, the event reaches the window manager; ev.window says
    // which window is meant.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
}

std::optional<QMargins> frameExtents(xcb_connection_t *c, xcb_window_t w)
{
    const std::vector<uint32_t> v = property32(c, w, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// The caller maps and destroys the window. X refuses a width or height of 0.
xcb_window_t createPlainWindow(xcb_connection_t *c, uint16_t width, uint16_t height)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    return w;
}

}
