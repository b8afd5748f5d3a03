#include "resources/constructionfigures.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// QM from Q to M1, through L and M: dashed as far as L, then solid.
constexpr Run kQMRuns[] = {{104, 109}, {113, 117}, {121, 124}, {129, 132}, {136, 243}};
constexpr Line kQM[] = {{QPoint(104, 138), QPoint(243, 191), kQMRuns}};
// clang-format off
constexpr Layer kLineLayers[] = {
    Placed{&kStep3Lines, QPoint()},
    Lines{colour::purple, Pen::Square2, kQM},
};
// clang-format on

// clang-format off
constexpr QPoint kLetterStrokes[] = {
    QPoint(140, 128), QPoint(139, 143), QPoint(151, 143), kLift,                          // L
    QPoint(245, 186), QPoint(246, 171), QPoint(251, 182), QPoint(256, 171), QPoint(257, 186),  // M
    kLift, QPoint(262, 181), QPoint(266, 178), QPoint(266, 187),                          // 1
};
// clang-format on

// clang-format off
constexpr Layer kLayers[] = {
    Placed{&kStep4Lines, QPoint()},
    Placed{&kStep3Marks, QPoint()},
    Placed{&kStep3PointN, QPoint()},
    Disc{QRect(136, 148, 4, 4)},  // L
    Disc{QRect(244, 190, 4, 4)},  // M1
    Strokes{colour::black, Pen::Round3, kLetterStrokes},
};
// clang-format on

const Figure kFigure{QSize(394, 233), kLayers};

}

const Figure kStep4Lines{QSize(), kLineLayers};

// The trace QM of the cutting plane on the base, with L and M1.
QImage step4Figure()
{
    return cachedImage(kFigure);
}

}
