#pragma once

#include <QWidget>

namespace tetrasec::shell {

// Places a hidden top-level window so that the centre of the whole window,
// frame and title bar included, is the centre of its screen's work area.
void placeCentred(QWidget *window);

}
