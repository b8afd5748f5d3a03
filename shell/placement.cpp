#include "shell/placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>

#ifdef TETRASEC_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#endif

namespace tetrasec::shell {

namespace {

bool isX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Every screen has the same kind of frame: it is found out once.
struct KnownFrame {
    bool asked = false;
    bool noManager = false;  // no window manager: no frame, now or later
    QMargins frame;          // null when unknown or none
};

KnownFrame &knownFrame()
{
    static KnownFrame known;
    return known;
}

#ifdef TETRASEC_HAVE_XCB

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms of these names, asked for together.
template <size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t *c, const std::array<const char *, N> &names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> out;
    for (size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        out[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
    }
    return out;
}

// The window that a window property names, or none (also when the window
// holding the property does not exist).
xcb_window_t windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1), &error);
    xcb_window_t value = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    free(reply);
    free(error);
    return value;
}

enum class Manager { None, NoFrameRequests, AnswersFrameRequests };

// A window manager runs while the root's _NET_SUPPORTING_WM_CHECK names a window
// that exists and names itself the same way; it answers frame requests when
// _NET_REQUEST_FRAME_EXTENTS is among the root's _NET_SUPPORTED.
Manager windowManager(xcb_connection_t *c, xcb_window_t root, xcb_atom_t check, xcb_atom_t supported,
                      xcb_atom_t request)
{
    const xcb_window_t child = windowProperty(c, root, check);
    if (child == XCB_WINDOW_NONE || windowProperty(c, child, check) != child)
        return Manager::None;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool answers = false;
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        answers = std::find(atoms, atoms + count, request) != atoms + count;
    }
    free(reply);
    return answers ? Manager::AnswersFrameRequests : Manager::NoFrameRequests;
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

#endif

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

void centreFrame(QWidget *window, const QMargins &frame)
{
    const QRect client = centredClientRect(desktopOf(window), window->size(), frame);
    // A top-level's position is that of its frame.
    window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

}

// _NET_REQUEST_FRAME_EXTENTS: the window manager sets _NET_FRAME_EXTENTS on a
// window that is not mapped yet. A probe window is asked, a plain top-level
// window with no hints, which a window manager frames as a normal window with
// every decoration, as it frames each screen; the real window is left for Qt
// to create with its frame-inclusive position.
struct CentredPlacement::Question {
#ifdef TETRASEC_HAVE_XCB
    xcb_connection_t *c = nullptr;
    xcb_window_t probe = XCB_WINDOW_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    std::chrono::steady_clock::time_point deadline;

    ~Question()
    {
        if (probe != XCB_WINDOW_NONE) {
            xcb_destroy_window(c, probe);
            xcb_flush(c);
        }
    }

    // Asks, when there is a window manager that answers; `manager` tells which.
    bool send(const QSize &clientSize, Manager &manager)
    {
        manager = Manager::NoFrameRequests;
        c = x11Connection();
        const xcb_screen_t *screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
        if (!screen)
            return false;
        const auto [request, frameExtents, check, supported] = atoms<4>(
            c, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"});
        extents = frameExtents;
        manager = windowManager(c, screen->root, check, supported, request);
        if (manager != Manager::AnswersFrameRequests)
            return false;
        probe = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, uint16_t(clientSize.width()),
                          uint16_t(clientSize.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0,
                          nullptr);
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = probe;
        ev.type = request;
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&ev));
        xcb_flush(c);
        // A window manager answers within a few milliseconds; without one, nobody does.
        using namespace std::chrono_literals;
        deadline = std::chrono::steady_clock::now() + 250ms;
        return true;
    }

    // The frame in device pixels, or null margins when no answer came.
    QMargins answer()
    {
        using namespace std::chrono_literals;
        QMargins frame;
        while (!readFrameExtents(c, probe, extents, frame)) {
            if (std::chrono::steady_clock::now() >= deadline)
                return {};
            std::this_thread::sleep_for(200us);
        }
        return frame;
    }
#endif
};

CentredPlacement::CentredPlacement(const QSize &clientSize)
{
#ifdef TETRASEC_HAVE_XCB
    KnownFrame &known = knownFrame();
    if (known.asked || !isX11())
        return;
    known.asked = true;
    m_question = std::make_unique<Question>();
    Manager manager = Manager::NoFrameRequests;
    if (!m_question->send(clientSize, manager))
        m_question.reset();
    known.noManager = manager == Manager::None;
#else
    Q_UNUSED(clientSize);
#endif
}

CentredPlacement::~CentredPlacement() = default;

void CentredPlacement::place(QWidget *window)
{
    KnownFrame &known = knownFrame();
#ifdef TETRASEC_HAVE_XCB
    if (m_question) {
        const QMargins device = m_question->answer();
        const qreal dpr = window->devicePixelRatioF();  // to Qt's logical pixels
        known.frame = QMargins(qRound(device.left() / dpr), qRound(device.top() / dpr), qRound(device.right() / dpr),
                               qRound(device.bottom() / dpr));
        m_question.reset();
    }
#endif
    QMargins frame = known.frame;
    if (!isX11()) {
        window->winId();  // the platform window knows its frame once it exists
        if (QWindow *w = window->windowHandle())
            frame = w->frameMargins();
    }
    centreFrame(window, frame);

    if (isX11() && frame.isNull() && !known.noManager) {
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
