#include "resources/pictures.h"
#include "resources/raster.h"

#include <QPixmap>

#include <algorithm>

namespace tetrasec::resources {

namespace {

// The tetrahedron ABCD in 32 x 32: A at the top, B at the left, D at the right,
// C at the bottom front, the hidden edge BD dashed.
QImage drawProgramIcon()
{
    Raster r = Raster::transparentCanvas(32, 32);
    const QRgb ink = colour::black;

    // Apex A.
    r.fillRect(14, 4, 16, 5, ink);
    r.hline(13, 17, 6, ink);

    // A to B and A to D, two pixels across in every row. A to B runs straight down
    // beside the letter B for its last rows.
    for (int y = 7; y <= 21; ++y) {
        const int x = std::max(3, 12 - (9 * (y - 7) + 5) / 10);
        r.hline(x, x + 1, y, ink);
    }
    for (int y = 7; y <= 20; ++y) {
        const int x = 17 + (10 * (y - 7) + 6) / 13;
        r.hline(x, x + 1, y, ink);
    }
    r.fillRect(15, 7, 16, 27, ink);  // A to C

    // B to C.
    r.fillRect(3, 22, 7, 23, ink);
    r.hline(5, 8, 24, ink);
    r.hline(7, 9, 25, ink);
    r.hline(8, 11, 26, ink);
    r.hline(10, 12, 27, ink);

    // D to C.
    r.hline(24, 28, 22, ink);
    r.hline(23, 27, 23, ink);
    r.hline(22, 25, 24, ink);
    r.hline(21, 24, 25, ink);
    r.hline(19, 22, 26, ink);
    r.hline(18, 21, 27, ink);

    // The corner C.
    r.hline(12, 19, 28, ink);
    r.hline(14, 18, 29, ink);

    // B to D behind, dashed; it shares its left end with B to C.
    struct Span {
        int x0, x1, y;
    };
    for (const Span s :
         {Span{15, 17, 21}, Span{19, 22, 21}, Span{24, 28, 21}, Span{3, 7, 22}, Span{9, 12, 22}, Span{14, 17, 22},
          Span{19, 22, 22}, Span{24, 28, 22}, Span{3, 7, 23}, Span{9, 12, 23}, Span{14, 16, 23}})
        r.hline(s.x0, s.x1, s.y, ink);

    // The vertices.
    r.pixel(15, 3, colour::red);
    r.pixel(2, 22, colour::red);
    r.pixel(29, 21, colour::red);
    r.pixel(16, 30, colour::red);

    // The letters.
    r.bitmap(18, 1, {"###", "#.#", "###", "#.#"}, ink);
    r.bitmap(0, 15, {"###", "#.#", "###", "#.#", "###"}, ink);
    r.bitmap(29, 15, {"##", "#.#", "#.#", "#.#", "##"}, ink);
    r.bitmap(20, 29, {"###", "#", "###"}, ink);
    return r.image();
}

}

QImage programIconImage()
{
    static const QImage image = drawProgramIcon();
    return image;
}

QIcon programIcon()
{
    static const QIcon icon(QPixmap::fromImage(programIconImage()));
    return icon;
}

}
