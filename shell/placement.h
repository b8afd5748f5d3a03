#pragma once

#include <QMargins>
#include <QWidget>

namespace tetrasec::shell {

// The frame the window manager will put around `window`, asked before the
// window is mapped where the platform allows it; null margins when unknown.
QMargins expectedFrame(QWidget *window);

// Places a hidden top-level window so that the centre of the whole window,
// frame and title bar included, is the centre of its screen's work area.
void placeCentred(QWidget *window);

// Pure part of the above: the client rectangle for a client of `client` size.
QRect centredClientRect(const QRect &desktop, const QSize &client, const QMargins &frame);

}
