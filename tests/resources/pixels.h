#pragma once

// Colours and inclusive pixel ranges, written the way the pictures are described.
#include "resources/raster.h"

#include <QRect>

namespace pixels {

using namespace tetrasec::resources::colour;

// Row y, x0 to x1.
inline QRect span(int x0, int x1, int y) { return QRect(QPoint(x0, y), QPoint(x1, y)); }
// Columns x0 to x1, rows y0 to y1.
inline QRect area(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1, y1)); }
inline QRect dot(int x, int y) { return QRect(x, y, 1, 1); }

}
