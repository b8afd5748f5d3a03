#include "shell/placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>

#ifdef TETRASEC_HAVE_XCB
#include "shell/x11.h"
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

    ~Question()
    {
        if (probe != XCB_WINDOW_NONE) {
            xcb_destroy_window(c, probe);
            xcb_flush(c);
        }
    }

    // Asks, when there is a window manager that answers; `manager` tells which.
    bool send(const QSize &clientSize, x11::Manager &manager)
    {
        manager = x11::Manager::NoFrameRequests;
        c = x11::appConnection();
        if (!c)
            return false;
        manager = x11::windowManager(c);
        if (manager != x11::Manager::AnswersFrameRequests)
            return false;
        probe = x11::createPlainWindow(c, uint16_t(clientSize.width()), uint16_t(clientSize.height()));
        x11::requestFrameExtents(c, probe);
        xcb_flush(c);
        return true;
    }

    // The frame in device pixels if the answer has come; nothing is awaited.
    std::optional<QMargins> answer() const
    {
        return x11::frameExtents(c, probe);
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
    x11::Manager manager = x11::Manager::NoFrameRequests;
    if (!m_question->send(clientSize, manager))
        m_question.reset();
    known.noManager = manager == x11::Manager::None;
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
        if (const std::optional<QMargins> device = m_question->answer()) {
            const qreal dpr = window->devicePixelRatioF();  // to Qt's logical pixels
            known.frame = QMargins(qRound(device->left() / dpr), qRound(device->top() / dpr),
                                   qRound(device->right() / dpr), qRound(device->bottom() / dpr));
        }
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
        // Frame not known before mapping: centre again once the window shows,
        // and keep the frame for the screens built later.
        auto *once = new QObject(window);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, once, [window, once] {
            QWindow *handle = window->windowHandle();
            if (!handle || !window->isVisible())
                return;
            const QMargins shown = handle->frameMargins();
            if (!shown.isNull())
                knownFrame().frame = shown;
            centreFrame(window, shown);
            once->deleteLater();
        });
    }
}

}
