#include "resources/figure.h"
#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

// X on DA, Y on DB, Z on DC: one point on each edge through D.
constexpr Disc kPointX{QRect(52, 72, 4, 4)};
constexpr Disc kPointZ{QRect(92, 44, 4, 4)};
constexpr Disc kPointY{QRect(79, 184, 4, 4)};

// The letters along their centre lines, with the round brush; a bar's ink
// ends where its centre line ends plus the brush's half width.
// clang-format off
constexpr QPoint kLetterStrokes[] = {
    QPoint(36, 62), QPoint(45, 77), kLift, QPoint(45, 61), QPoint(33, 78), kLift,                 // X
    QPoint(105, 31), QPoint(116, 31), kLift, QPoint(115, 33), QPoint(108, 43), kLift,             // Z
    QPoint(106, 45), QPoint(118, 45), kLift,
    QPoint(87, 173), QPoint(95, 180), QPoint(98, 174), kLift, QPoint(95, 180), QPoint(91, 189),  // Y
};
// clang-format on
constexpr Strokes kLetters{colour::black, Pen::Round3, kLetterStrokes};

constexpr Layer kLayers[] = {Solid{&kQuestionTetrahedron}, kPointX, kPointZ, kPointY, kLetters};

const Figure kFigure{QSize(450, 233), kLayers};

}

QImage question3Figure()
{
    return cachedImage(kFigure);
}

}
