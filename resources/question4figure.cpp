#include "resources/figure.h"
#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

// Y on BC, Z on AC: two points of the lower face; the line YZ is left out.
constexpr Disc kPointY{QRect(97, 196, 4, 4)};
constexpr Disc kPointZ{QRect(133, 178, 4, 4)};

// The letters along their centre lines, with the round brush, above the dots.
// clang-format off
constexpr QPoint kLetterStrokes[] = {
    QPoint(92, 178), QPoint(99, 185), QPoint(103, 180), kLift, QPoint(99, 185), QPoint(95, 193), kLift,  // Y
    QPoint(132, 157), QPoint(144, 157), kLift, QPoint(143, 159), QPoint(135, 168), kLift,         // Z
    QPoint(133, 170), QPoint(146, 170),
};
// clang-format on
constexpr Strokes kLetters{colour::black, Pen::Round3, kLetterStrokes};

constexpr Layer kLayers[] = {Solid{&kQuestionTetrahedron}, kPointY, kPointZ, kLetters};

const Figure kFigure{QSize(450, 233), kLayers};

}

QImage question4Figure()
{
    return cachedImage(kFigure);
}

}
