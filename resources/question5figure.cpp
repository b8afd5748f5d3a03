#include "resources/figure.h"
#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

// X on the face ABD, Z on the face BCD, Y on the edge DC (wider, over the edge).
constexpr Disc kPointX{QRect(54, 117, 4, 4)};
constexpr Disc kPointZ{QRect(90, 132, 4, 4)};
constexpr Disc kPointY{QRect(158, 150, 5, 4)};

// Their letters, hand-lettered with the round brush; the centre lines keep one
// pixel inside each letter's box, which the brush fills out.
// clang-format off
constexpr QPoint kLetterStrokes[] = {
    QPoint(43, 117),  QPoint(48, 135),  kLift, QPoint(51, 117),  QPoint(39, 134),  kLift,   // X
    QPoint(91, 115),  QPoint(103, 117), kLift, QPoint(103, 118), QPoint(90, 127),  kLift,   // Z
    QPoint(90, 128),  QPoint(101, 129), kLift,
    QPoint(170, 128), QPoint(179, 141), kLift, QPoint(185, 129), QPoint(178, 141), kLift,   // Y
    QPoint(178, 142), QPoint(170, 153),
};
// clang-format on

// clang-format off
constexpr Layer kLayers[] = {
    Solid{&kTaskTetrahedron}, kPointX, kPointZ, kPointY,
    Strokes{colour::black, Pen::Round3, kLetterStrokes},
};
// clang-format on

// The task figure's tetrahedron with the points X, Y and Z, on a wide canvas.
const Figure kFigure{QSize(528, 233), kLayers};

}

QImage question5Figure()
{
    return cachedImage(kFigure);
}

}
