#pragma once

// Colours and inclusive pixel ranges, written the way the pictures are described.
#include <QRect>
#include <QRgb>

namespace pixels {

// The colours of the pictures, as 0xAARRGGBB: written here, not taken
// from the code under test.
inline constexpr QRgb white = 0xFFFFFFFF;        // #FFFFFF, the canvas of the figures
inline constexpr QRgb silver = 0xFFC0C0C0;       // #C0C0C0, also the light grey of steps 2 to 5
inline constexpr QRgb black = 0xFF000000;        // #000000
inline constexpr QRgb nearBlack = 0xFF040404;    // #040404, rings of the markers, vertex letters
inline constexpr QRgb nearBlack08 = 0xFF080808;  // #080808, edge pixels of the vertex letters
inline constexpr QRgb nearBlack0C = 0xFF0C0C0C;  // #0C0C0C, edge pixels of the vertex letters
inline constexpr QRgb red = 0xFFFF0000;          // #FF0000, markers and dots
inline constexpr QRgb navy = 0xFF000080;         // #000080, the tetrahedron's edges
inline constexpr QRgb grey = 0xFF808080;         // #808080, the lines NK and N1K1 of steps 3 to 5
inline constexpr QRgb purple = 0xFF800080;       // #800080, the section of steps 4 and 5
inline constexpr QRgb transparent = 0x00000000;  // the program icon's unlisted pixels

// Row y, x0 to x1.
inline QRect span(int x0, int x1, int y)
{
    return QRect(QPoint(x0, y), QPoint(x1, y));
}
// Columns x0 to x1, rows y0 to y1.
inline QRect area(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}
inline QRect dot(int x, int y)
{
    return QRect(x, y, 1, 1);
}

}
