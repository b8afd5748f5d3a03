#include "resources/pictures.h"
#include "resources/raster.h"

namespace tetrasec::resources {

namespace {

// The tetrahedron ABCD: D at the top, A at the left, B below D, C at the right.
void drawTetrahedron(Raster &r) {
    const QRgb edge = colour::navy;

    // AC lies behind: dashes of three columns with gaps of three, from column 21 on,
    // and one pixel next to A. Drawn first so that DB crosses it unbroken.
    for (const QPoint &p : Raster::linePoints(QPoint(17, 143), QPoint(185, 196))) {
        if (p.x() == 17 || (p.x() >= 21 && (p.x() - 21) % 6 < 3))
            r.pixel(p.x(), p.y(), edge);
    }
    r.line(QPoint(79, 29), QPoint(16, 140), edge);    // DA
    r.line(QPoint(82, 29), QPoint(188, 195), edge);   // DC
    r.line(QPoint(17, 144), QPoint(79, 195), edge);   // AB
    r.hline(83, 175, 197, edge);                      // BC steps down one row at x 176
    r.hline(176, 187, 198, edge);
    r.vline(81, 29, 194, edge);                       // DB

    r.vertexDot(80, 26);                              // D
    r.vertexDot(14, 142, {QPoint(15, 141)});          // A
    r.vertexDot(80, 196);                             // B
    r.vertexDot(189, 197);                            // C

    const QRgb ink = colour::nearBlack;
    r.bitmap(89, 13, {"..#######..",
                      "..########.",
                      "..###..####",
                      "..###...###",
                      ".###...###.",
                      ".###...###.",
                      ".###...###.",
                      ".###...###.",
                      "###...###..",
                      "###..####..",
                      "########...",
                      "#######...."},
             ink);
    r.bitmap(9, 150, {"......####.",
                      "......####.",
                      ".....#####.",
                      ".....##.###",
                      "....###.###",
                      "....##..###",
                      "...###..###",
                      "..#########",
                      "..#########",
                      ".###....###",
                      ".##.....###",
                      "###.....###"},
             ink);
    r.bitmap(89, 204, {"..#######.",
                       "..########",
                       "..###..###",
                       "..###..###",
                       ".#######..",
                       ".#######..",
                       ".###..###.",
                       ".###..###.",
                       "###..###..",
                       "###..###..",
                       "########..",
                       "#######..."},
             ink);
    r.bitmap(198, 205, {".....#####.",
                        "...########",
                        "..###....##",
                        "..###......",
                        ".###.......",
                        ".###.......",
                        ".###.......",
                        ".###.......",
                        "###........",
                        "###....##..",
                        ".########..",
                        "...#####..."},
             ink);
}

QImage drawTaskFigure() {
    Raster r(222, 233, colour::white);
    drawTetrahedron(r);

    // The given points: N on face ABD, K on face BCD, M on face ABC.
    r.roundDot(51, 113, colour::red);
    r.roundDot(97, 90, colour::red);
    r.roundDot(105, 184, colour::red);

    // Their letters, hand-lettered with a round brush.
    const QRgb ink = colour::black;
    r.brushPolyline({QPoint(59, 120), QPoint(60, 103), QPoint(65, 120), QPoint(66, 103)}, ink);
    r.brushLine(QPoint(98, 99), QPoint(99, 115), ink);
    r.brushLine(QPoint(106, 99), QPoint(100, 108), ink);
    r.brushLine(QPoint(101, 107), QPoint(106, 115), ink);
    r.brushPolyline({QPoint(116, 193), QPoint(117, 179), QPoint(121, 189), QPoint(126, 179),
                     QPoint(127, 193)},
                    ink);
    return r.image();
}

}

QImage taskFigure() {
    static const QImage image = drawTaskFigure();
    return image;
}

}
