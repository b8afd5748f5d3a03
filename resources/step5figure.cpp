#include "resources/constructionfigures.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// The sides L-K2 (through N) and K2-M1 (through K), between the marker centres.
// clang-format off
constexpr Line kSides[] = {
    {QPoint(137, 149), QPoint(188, 38)},
    {QPoint(188, 38), QPoint(243, 191)},
};
// clang-format on
// clang-format off
constexpr Layer kLineLayers[] = {
    Placed{&kStep4Lines, QPoint()},
    Lines{colour::purple, Pen::Square2, kSides},
};
// clang-format on
const Figure kLines{QSize(), kLineLayers};

// K2, L and M1 in plain capitals with the square pen.
// clang-format off
constexpr QPoint kLetterStrokes[] = {
    QPoint(192, 25), QPoint(192, 37), kLift, QPoint(199, 25), QPoint(194, 31), kLift,  // K
    QPoint(195, 31), QPoint(199, 37), kLift,
    QPoint(200, 34), QPoint(201, 33), QPoint(204, 33), QPoint(205, 34), QPoint(205, 36),  // 2
    QPoint(200, 40), QPoint(205, 40), kLift,
    QPoint(132, 130), QPoint(132, 140), kLift, QPoint(132, 141), QPoint(138, 141), kLift,  // L
    QPoint(248, 188), QPoint(249, 179), QPoint(253, 185), QPoint(257, 179), QPoint(258, 188),  // M
};
// clang-format on

// The markers and letters of step 4 give way to the corners of the section;
// N's marker moves onto the side L-K2.
// clang-format off
constexpr Layer kLayers[] = {
    Placed{&kLines, QPoint()},
    Placed{&kStep3Marks, QPoint()},
    Boxed{QPoint(155, 109)},                  // N
    Boxed{QPoint(136, 148), colour::purple},  // L
    Boxed{QPoint(242, 190), colour::purple},  // M1
    Boxed{QPoint(187, 37), colour::purple},   // K2
    Strokes{colour::purple, Pen::Square2, kLetterStrokes},
    Fill{QRect(QPoint(262, 185), QPoint(263, 189)), colour::purple},
};
// clang-format on

const Figure kFigure{QSize(394, 233), kLayers};

}

// The section: the triangle LK2M1.
QImage step5Figure()
{
    return cachedImage(kFigure);
}

}
