#include "shell/screen.h"

#include <QCloseEvent>

namespace tetrasec::shell {

Screen::Screen(const ScreenDef &def) : QWidget(nullptr, Qt::Window), m_def(def)
{
    setObjectName(QString::fromLatin1(def.name));
}

QList<QWidget *> Screen::controls() const
{
    return m_order;
}

void Screen::addControl(const ControlDef &def, QWidget *widget)
{
    const QString n = QString::fromLatin1(def.name);
    m_controls.insert(n, widget);
    m_order << widget;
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
