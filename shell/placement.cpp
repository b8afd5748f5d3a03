#include "shell/placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#ifdef TETRASEC_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <thread>
#endif

namespace tetrasec::shell {

namespace {

#ifdef TETRASEC_HAVE_XCB

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

bool readFrameExtents(xcb_connection_t *c, xcb_window_t w, xcb_atom_t extents, QMargins &out)
{
    const auto cookie = xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    bool ok = false;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // left, right, top, bottom in device pixels
        out = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        ok = true;
    }
    free(reply);
    return ok;
}

// _NET_REQUEST_FRAME_EXTENTS: the window manager sets _NET_FRAME_EXTENTS on a
// window that is not mapped yet. A probe window of the same kind is asked, so
// the real window is left for Qt to create with its frame-inclusive position.
bool askFrameExtents(QWidget *window, QMargins &out)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    QWindow probe;
    probe.setFlags(window->windowFlags());
    probe.resize(window->size());
    probe.create();
    xcb_connection_t *c = x11->connection();
    const auto wid = static_cast<xcb_window_t>(probe.winId());
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return false;

    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = wid;
    ev.type = request;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
    xcb_flush(c);

    // A window manager answers within a few milliseconds; without one, nobody does.
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 250ms;
    do {
        if (readFrameExtents(c, wid, extents, out)) {
            const qreal dpr = window->devicePixelRatioF();  // to Qt's logical pixels
            out = QMargins(qRound(out.left() / dpr), qRound(out.top() / dpr), qRound(out.right() / dpr),
                           qRound(out.bottom() / dpr));
            return true;
        }
        std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

#endif

bool isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QRect desktopOf(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect centredClientRect(const QRect &desktop, const QSize &client, const QMargins &frame)
{
    const int frameW = client.width() + frame.left() + frame.right();
    const int frameH = client.height() + frame.top() + frame.bottom();
    const int x = desktop.x() + (desktop.width() - frameW) / 2 + frame.left();
    const int y = desktop.y() + (desktop.height() - frameH) / 2 + frame.top();
    return {QPoint(x, y), client};
}

// The frame the window manager will put around `window`, asked before the
// window is mapped where the platform allows it; null margins when unknown.
QMargins expectedFrame(QWidget *window)
{
#ifdef TETRASEC_HAVE_XCB
    if (isX11()) {
        // Every screen has the same kind of frame: ask once.
        static bool asked = false;
        static QMargins cached;
        if (!asked) {
            asked = true;
            askFrameExtents(window, cached);
        }
        return cached;
    }
#endif
    window->winId();  // the platform window knows its frame once it exists
    if (QWindow *w = window->windowHandle())
        return w->frameMargins();
    return {};
}

void centreFrame(QWidget *window, const QMargins &frame)
{
    const QRect client = centredClientRect(desktopOf(window), window->size(), frame);
    // A top-level's position is that of its frame.
    window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

}

void placeCentred(QWidget *window)
{
    const QMargins frame = expectedFrame(window);
    centreFrame(window, frame);

    if (isX11() && frame.isNull()) {
        // Frame not known before mapping: centre again once the window shows.
        auto *once = new QObject(window);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, once, [window, once] {
            QWindow *handle = window->windowHandle();
            if (!handle || !window->isVisible())
                return;
            centreFrame(window, handle->frameMargins());
            once->deleteLater();
        });
    }
}

}
