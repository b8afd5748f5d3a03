#pragma once

#include "resources/figure.h"

// The parts of the task figure that the worked example's figures draw again.
namespace tetrasec::resources {

// The given points N (face ABD), K (face BCD) and M (face ABC) as discs.
inline constexpr Disc kTaskPointN{QRect(51, 113, 4, 4)};
inline constexpr Disc kTaskPointK{QRect(97, 90, 4, 4)};
inline constexpr Disc kTaskPointM{QRect(105, 184, 4, 4)};

// Their letters N, K and M, hand-lettered with the round brush.
// clang-format off
inline constexpr QPoint kTaskPointLetterStrokes[] = {
    QPoint(59, 120), QPoint(60, 103), QPoint(65, 120), QPoint(66, 103), kLift,                     // N
    QPoint(98, 99), QPoint(99, 115), kLift, QPoint(106, 99), QPoint(100, 108), kLift,             // K
    QPoint(101, 107), QPoint(106, 115), kLift,
    QPoint(116, 193), QPoint(117, 179), QPoint(121, 189), QPoint(126, 179), QPoint(127, 193),     // M
};
// clang-format on
inline constexpr Strokes kTaskPointLetters{colour::black, Pen::Round3, kTaskPointLetterStrokes};

extern const Figure kTaskFigure;

}
