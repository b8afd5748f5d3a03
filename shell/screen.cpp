#include "shell/screen.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QWindow>

namespace tetrasec::shell {

Screen::Screen(const ScreenDef &def) : QWidget(nullptr, Qt::Window), m_def(def)
{
    setObjectName(QString::fromLatin1(def.name));
}

void Screen::addControl(const ControlDef &def, QWidget *widget)
{
    m_controls.insert(QString::fromLatin1(def.name), widget);
}

QWidget *Screen::focusOnShow() const
{
    if (m_lastFocus)
        return m_lastFocus;
    return m_firstFocus;
}

void Screen::showEvent(QShowEvent *event)
{
    if (!m_watchingInput) {
        if (QWindow *window = windowHandle()) {
            window->installEventFilter(this);
            m_watchingInput = true;
        }
    }
    QWidget::showEvent(event);
}

bool Screen::eventFilter(QObject *watched, QEvent *event)
{
    // Clicks and keys that the platform queued for this window before it was
    // hidden reach no control: a hidden screen takes no input.
    if (event->isInputEvent() && !isVisible() && watched == windowHandle())
        return true;
    return QWidget::eventFilter(watched, event);
}

void Screen::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        // Remember where the focus was, so the screen comes back as it was left.
        if (QWidget *w = focusWidget(); w && w != this)
            m_lastFocus = w;
        // A hidden screen keeps no pixels: its backing store is sized to the
        // window again, and the whole window painted, when it shows next.
        if (QBackingStore *store = backingStore())
            store->resize(QSize(0, 0));
    }
    QWidget::hideEvent(event);
}

}
