#include "resources/figure.h"
#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

// X on AC, Y on BC, Z on AB: three points of the lower face.
constexpr Disc kPointX{QRect(47, 151, 4, 4)};
constexpr Disc kPointZ{QRect(44, 167, 4, 4)};
constexpr Disc kPointY{QRect(133, 195, 4, 4)};

// Specks of ink beside the dots of Z (to its right) and Y (to its left).
constexpr QPoint kSpeckZ[] = {QPoint(47, 167), QPoint(49, 169), QPoint(47, 171)};
constexpr Strokes kSpecksZ{colour::black, Pen::Fine, kSpeckZ};
constexpr Fill kSpeckY{QRect(132, 197, 1, 2), colour::black};

// The letters, upright, with the round brush. The lower left leg of X stops
// short of the dot of X.
// clang-format off
constexpr QPoint kLetterStrokes[] = {
    QPoint(49, 133), QPoint(60, 152), kLift, QPoint(60, 133), QPoint(51, 149), kLift,          // X
    QPoint(36, 176), QPoint(50, 176), kLift, QPoint(49, 178), QPoint(38, 190), kLift,          // Z
    QPoint(37, 192), QPoint(52, 192), kLift,
    QPoint(137, 203), QPoint(143, 211), QPoint(149, 203), kLift, QPoint(143, 211), QPoint(143, 219),  // Y
};
// clang-format on
constexpr Strokes kLetters{colour::black, Pen::Round3, kLetterStrokes};

constexpr Layer kLayers[] = {
    Solid{&kQuestionTetrahedron}, kPointX, kPointZ, kPointY, kSpecksZ, kSpeckY, kLetters,
};

const Figure kFigure{QSize(450, 233), kLayers};

}

QImage question1Figure()
{
    return cachedImage(kFigure);
}

}
