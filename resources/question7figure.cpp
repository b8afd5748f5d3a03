#include "resources/figure.h"
#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

using Edge = Tetrahedron::Edge;

// The tetrahedron at about 0.92 of the task figure's size. Each edge runs from
// the pixel beside one marker to the pixel beside the other, except AC, whose
// last dash is cut short at x 171; AC first, so that DB crosses it unbroken.
// clang-format off
constexpr Edge kEdges[] = {
    {"AC", QPoint(16, 132), QPoint(171, 181), true},
    {"DA", QPoint(73, 28), QPoint(15, 129)},
    {"DC", QPoint(76, 28), QPoint(175, 181)},
    {"AB", QPoint(15, 133), QPoint(73, 181)},
    {"BC", QPoint(77, 182), QPoint(173, 183)},
    {"DB", QPoint(75, 28), QPoint(75, 179)},
};
// clang-format on
constexpr Dashes kDashes{.first = 20, .on = 3, .off = 3};

// C is a plus in a diamond ring; B's round dot has one red pixel more on top.
constexpr QPoint kBExtra[] = {QPoint(75, 181)};
constexpr QPoint kCExtra[] = {QPoint(176, 182), QPoint(176, 184)};
// clang-format off
constexpr Ringed kVertices[] = {
    {QRect(74, 25, 2, 2)},             // D
    {QRect(13, 131, 2, 2)},            // A
    {QRect(74, 182, 2, 2), kBExtra},   // B
    {QRect(175, 183, 3, 1), kCExtra},  // C
};
// clang-format on

// Bold capitals with a forward slant, 11 pixels tall.
// clang-format off
constexpr std::string_view kD[] = {
    "..######..",
    "..#######.",
    "..###..###",
    "..###...##",
    ".###...##.",
    ".###...##.",
    ".###...##.",
    ".###...##.",
    "###..###..",
    "#######...",
    "######....",
};
// clang-format on
// clang-format off
constexpr std::string_view kM[] = {
    "..###.....###",
    "..####...####",
    "..####...####",
    "..##.##.##.##",
    ".##.##.##.##.",
    ".##..###..##.",
    ".##..###..##.",
    ".##...#...##.",
    "##.......##..",
    "##.......##..",
    "##.......##..",
};
// clang-format on
// clang-format off
constexpr std::string_view kN[] = {
    "..###...##",
    "..###...##",
    "..####..##",
    "..####..##",
    ".##.##.##.",
    ".##.##.##.",
    ".##..####.",
    ".##..####.",
    "##...###..",
    "##...###..",
    "##....##..",
};
// clang-format on
// clang-format off
constexpr std::string_view kA[] = {
    "......###.",
    "......###.",
    ".....####.",
    ".....#####",
    "....##.###",
    "...##..###",
    "..##...###",
    ".#########",
    ".#########",
    "##.....###",
    "##.....###",
};
// clang-format on
// clang-format off
constexpr std::string_view kB[] = {
    "..#######.",
    "..########",
    "..###..###",
    "..###..###",
    ".#######..",
    ".#######..",
    ".###..###.",
    ".###..###.",
    "###..###..",
    "########..",
    "#######...",
};
// clang-format on
// clang-format off
constexpr std::string_view kC[] = {
    ".....#####",
    "...#######",
    "..###...##",
    "..###.....",
    ".###......",
    ".###......",
    ".###......",
    ".###......",
    "###..##...",
    ".######...",
    "..####....",
};
// clang-format on
// clang-format off
constexpr Bitmap kLetters[] = {
    {QPoint(83, 13), kD, colour::nearBlack},
    {QPoint(8, 139), kA, colour::nearBlack},
    {QPoint(83, 189), kB, colour::nearBlack},
    {QPoint(184, 190), kC, colour::nearBlack},
};
// clang-format on

const Tetrahedron kTetrahedron{kEdges, kDashes, colour::navy, kVertices, kLetters};

// M on the face ABD, its letter over DB; N, a plus like C, on the face BCD.
constexpr QPoint kNExtra[] = {QPoint(114, 146), QPoint(114, 148)};
// clang-format off
constexpr Layer kLayers[] = {
    Solid{&kTetrahedron},
    Ringed{QRect(58, 83, 2, 2)},
    Ringed{QRect(113, 147, 3, 1), kNExtra},
    Bitmap{QPoint(66, 90), kM, colour::nearBlack},
    Bitmap{QPoint(122, 154), kN, colour::nearBlack},
};
// clang-format on

const Figure kFigure{QSize(206, 215), kLayers};

}

QImage question7Figure()
{
    return cachedImage(kFigure);
}

}
