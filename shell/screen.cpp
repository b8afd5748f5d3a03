#include "shell/screen.h"

#include <QCloseEvent>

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

void Screen::hideEvent(QHideEvent *event)
{
    // Remember where the focus was, so the screen comes back as it was left.
    if (!event->spontaneous()) {
        if (QWidget *w = focusWidget(); w && w != this)
            m_lastFocus = w;
    }
    QWidget::hideEvent(event);
}

void Screen::closeEvent(QCloseEvent *event)
{
    // The title bar's close box hides the screen; its state stays.
    event->accept();
    emit closedByUser(this);
}

}
