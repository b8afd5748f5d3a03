#pragma once

// Small helpers over an X connection: atoms, window properties and what the
// window manager offers. The placement, the window tests and the process
// benchmark all speak to the X server through these.
#include <QMargins>

#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tetrasec::shell::x11 {

// The program's own connection to the X server, or none on another platform.
xcb_connection_t *appConnection();

xcb_window_t rootOf(xcb_connection_t *c);

xcb_atom_t atom(xcb_connection_t *c, const char *name);
// The atoms of these names, asked for together (one round trip).
std::vector<xcb_atom_t> atoms(xcb_connection_t *c, std::initializer_list<const char *> names);

// A property of 32-bit items of this type; empty when it is not set so.
std::vector<uint32_t> property32(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                                 uint32_t maxItems = 1024);
// The one window a property names, or none.
xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property);
// A text property (UTF8_STRING, STRING, …) as it is stored.
std::string textProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type);

void setWindowProperty(xcb_connection_t *c, xcb_window_t on, xcb_atom_t property, xcb_window_t value);

enum class Manager { None, NoFrameRequests, AnswersFrameRequests };

// A window manager runs while the root's _NET_SUPPORTING_WM_CHECK names a
// window that exists and names itself the same way; it answers frame requests
// when _NET_REQUEST_FRAME_EXTENTS is among the root's _NET_SUPPORTED.
Manager windowManager(xcb_connection_t *c);

// Asks the window manager to set _NET_FRAME_EXTENTS on an unmapped window.
void requestFrameExtents(xcb_connection_t *c, xcb_window_t w);
// _NET_FRAME_EXTENTS of a window in device pixels, once the manager has set it.
std::optional<QMargins> frameExtents(xcb_connection_t *c, xcb_window_t w);

// A plain top-level window, not mapped: framed by a window manager as a
// normal window with every decoration.
xcb_window_t createPlainWindow(xcb_connection_t *c, uint16_t width, uint16_t height);

}
