#include "resources/constructionfigures.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// NK from K's marker down through N and Q; N1K1 from K1 up over the side N1K1,
// through N1 and Q.
// clang-format off
constexpr Line kExtendedLines[] = {
    {QPoint(203, 87), QPoint(53, 163)},
    {QPoint(237, 192), QPoint(40, 114)},
};
// clang-format on
// clang-format off
constexpr Layer kLineLayers[] = {
    Placed{&kStep2Lines, kStepBaseOffset},
    Lines{colour::grey, Pen::Square2, kExtendedLines},
};
// clang-format on

// Q: a bowl and a tail across its lower right.
// clang-format off
constexpr QPoint kQStrokes[] = {
    QPoint(96, 112), QPoint(102, 112), QPoint(105, 115), QPoint(105, 123), QPoint(102, 126),
    QPoint(96, 126), QPoint(93, 123), QPoint(93, 115), QPoint(96, 112), kLift,
    QPoint(101, 122), QPoint(107, 128),
};
// clang-format on
// The point discs give way to boxed markers.
// clang-format off
constexpr Layer kMarkLayers[] = {
    Placed{&kStep2VertexMarkers, kStepBaseOffset},
    Placed{&kStep2Letters, kStepBaseOffset},
    Boxed{QPoint(204, 85)},   // K
    Boxed{QPoint(212, 179)},  // M
    Boxed{QPoint(100, 137)},  // Q
    Strokes{colour::black, Pen::Round3, kQStrokes},
};
// clang-format on
constexpr Layer kPointNLayers[] = {Boxed{QPoint(158, 108)}};

// clang-format off
constexpr Layer kLayers[] = {
    Placed{&kStep3Lines, QPoint()},
    Placed{&kStep3Marks, QPoint()},
    Placed{&kStep3PointN, QPoint()},
};
// clang-format on

const Figure kFigure{QSize(394, 233), kLayers};

}

const Figure kStep3Lines{QSize(), kLineLayers};
const Figure kStep3Marks{QSize(), kMarkLayers};
const Figure kStep3PointN{QSize(), kPointNLayers};

// The point Q where NK meets N1K1.
QImage step3Figure()
{
    return cachedImage(kFigure);
}

}
