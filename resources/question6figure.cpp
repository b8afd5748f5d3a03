#include "resources/figure.h"
#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

using Edge = Tetrahedron::Edge;

// The tetrahedron at four fifths of the task figure's size. Each edge runs from
// the pixel beside one marker to the pixel beside the other; AC first, so that
// DB crosses it unbroken.
// clang-format off
constexpr Edge kEdges[] = {
    {"AC", QPoint(14, 114), QPoint(149, 157), true},
    {"DA", QPoint(63, 24), QPoint(13, 111)},
    {"DC", QPoint(66, 24), QPoint(150, 156)},
    {"AB", QPoint(13, 115), QPoint(63, 156)},
    {"BC", QPoint(67, 157), QPoint(149, 158)},
    {"DB", QPoint(64, 24), QPoint(64, 155)},
};
// clang-format on
constexpr Dashes kDashes{.first = 18, .on = 3, .off = 3};

// D and C are flat dots (a 2 x 1 core), A and B round ones (2 x 2).
// clang-format off
constexpr Ringed kVertices[] = {
    {QRect(64, 22, 2, 1)},    // D
    {QRect(11, 113, 2, 2)},   // A
    {QRect(64, 157, 2, 2)},   // B
    {QRect(151, 158, 2, 1)},  // C
};
// clang-format on

// Bold capitals with a forward slant, 10 pixels tall.
// clang-format off
constexpr std::string_view kD[] = {
    "..#####..",
    "..######.",
    "..###.###",
    ".###..##.",
    ".###..##.",
    ".###..##.",
    ".###..##.",
    "###.###..",
    "######...",
    "#####....",
};
// clang-format on
// clang-format off
constexpr std::string_view kM[] = {
    "..###.....###",
    "..####...####",
    "..####...####",
    ".##.##.##.##.",
    ".##.##.##.##.",
    ".##..###..##.",
    ".##..###..##.",
    "##...#...##..",
    "##.......##..",
    "##.......##..",
};
// clang-format on
// clang-format off
constexpr std::string_view kN[] = {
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
    ".....###.",
    ".....###.",
    "....####.",
    "....##.##",
    "...##..##",
    "..##...##",
    ".########",
    ".########",
    "##.....##",
    "##.....##",
};
// clang-format on
// clang-format off
constexpr std::string_view kB[] = {
    "..######.",
    "..#######",
    "..###..##",
    ".###..##.",
    ".######..",
    ".#######.",
    ".###..##.",
    "###..##..",
    "#######..",
    "######...",
};
// clang-format on
// clang-format off
constexpr std::string_view kC[] = {
    "....####",
    "...#####",
    "..###..#",
    ".###....",
    ".###....",
    ".###....",
    ".###....",
    "###.##..",
    ".#####..",
    "..###...",
};
// clang-format on
// clang-format off
constexpr Bitmap kLetters[] = {
    {QPoint(70, 12), kD, colour::nearBlack},
    {QPoint(7, 121), kA, colour::nearBlack},
    {QPoint(70, 164), kB, colour::nearBlack},
    {QPoint(159, 165), kC, colour::nearBlack},
};
// clang-format on

const Tetrahedron kTetrahedron{kEdges, kDashes, colour::navy, kVertices, kLetters};

// M on the edge DA, N on the face ABD; N's letter lies over DB.
// clang-format off
constexpr Layer kLayers[] = {
    Solid{&kTetrahedron},
    Ringed{QRect(38, 66, 2, 1)},
    Ringed{QRect(51, 103, 2, 2)},
    Bitmap{QPoint(45, 73), kM, colour::nearBlack},
    Bitmap{QPoint(57, 110), kN, colour::nearBlack},
};
// clang-format on

const Figure kFigure{QSize(191, 186), kLayers};

}

QImage question6Figure()
{
    return cachedImage(kFigure);
}

}
