#include "resources/constructionfigures.h"
#include "resources/pictures.h"
#include "resources/taskfigure.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

// The triangle DN1K1 of the auxiliary plane: DN1 through N, DK1 through K and
// across BC at K1, and its base N1K1.
// clang-format off
constexpr Line kSides[] = {
    {QPoint(80, 29), QPoint(35, 159)},
    {QPoint(82, 30), QPoint(130, 198)},
    {QPoint(35, 159), QPoint(130, 197)},
};
// clang-format on

// The hatch strokes of the triangle, top to bottom. They leave BD unbroken
// (x 80 to 82), stop at the dashed AC and where the letter N stands.
constexpr Run kStroke1[] = {{74, 79}, {83, 85}};
constexpr Run kStroke2[] = {{71, 79}, {83, 87}};
constexpr Run kStroke3[] = {{66, 79}, {83, 90}};
constexpr Run kStroke4[] = {{62, 79}, {83, 93}};
constexpr Run kStroke5[] = {{57, 79}, {83, 97}};
constexpr Run kStroke6[] = {{69, 79}, {83, 98}};
constexpr Run kStroke7[] = {{49, 56}, {69, 79}, {83, 96}};
constexpr Run kStroke8[] = {{46, 79}, {83, 106}};
constexpr Run kStroke9[] = {{38, 43}, {50, 79}, {83, 109}};
constexpr Run kStroke10[] = {{60, 70}, {77, 79}, {83, 114}};
constexpr Run kStroke11[] = {{85, 93}, {106, 119}};
// clang-format off
constexpr Line kHatching[] = {
    {QPoint(74, 48), QPoint(85, 44), kStroke1},
    {QPoint(71, 58), QPoint(87, 51), kStroke2},
    {QPoint(66, 72), QPoint(90, 62), kStroke3},
    {QPoint(62, 85), QPoint(93, 73), kStroke4},
    {QPoint(57, 97), QPoint(97, 85), kStroke5},
    {QPoint(69, 104), QPoint(98, 98), kStroke6},
    {QPoint(49, 121), QPoint(96, 111), kStroke7},
    {QPoint(46, 138), QPoint(106, 123), kStroke8},
    {QPoint(38, 156), QPoint(109, 140), kStroke9},
    {QPoint(60, 165), QPoint(114, 151), kStroke10},
    {QPoint(85, 176), QPoint(119, 162), kStroke11},
    {QPoint(101, 181), QPoint(114, 177)},
};
// clang-format on

// clang-format off
constexpr Layer kLineLayers[] = {
    Solid{&kTaskTetrahedron, Solid::Edges},
    Lines{colour::silver, Pen::Fine, kSides},
    Lines{colour::silver, Pen::Fine, kHatching},
};
// clang-format on

constexpr Layer kVertexMarkerLayers[] = {Solid{&kTaskTetrahedron, Solid::Markers}};
constexpr Layer kPointDiscLayers[] = {kTaskPointN, kTaskPointK, kTaskPointM};

// N1 and K1: the capital with the round brush, a subscript 1 two columns wide
// and the bar that joins it to the capital.
// clang-format off
constexpr QPoint kN1K1Strokes[] = {
    QPoint(32, 181), QPoint(33, 168), QPoint(38, 181), QPoint(39, 168), kLift,         // N
    QPoint(137, 201), QPoint(138, 218), kLift, QPoint(145, 201), QPoint(139, 210), kLift,  // K
    QPoint(140, 209), QPoint(145, 218),
};
// clang-format on
// clang-format off
constexpr Layer kLetterLayers[] = {
    Solid{&kTaskTetrahedron, Solid::Letters},
    kTaskPointLetters,
    Strokes{colour::black, Pen::Round3, kN1K1Strokes},
    Fill{QRect(QPoint(37, 179), QPoint(42, 180)), colour::black},
    Fill{QRect(QPoint(43, 177), QPoint(44, 185)), colour::black},
    Fill{QRect(QPoint(144, 217), QPoint(148, 218)), colour::black},
    Fill{QRect(QPoint(149, 215), QPoint(150, 221)), colour::black},
};
// clang-format on

// clang-format off
constexpr Layer kLayers[] = {
    Placed{&kStep2Lines, QPoint()},
    Placed{&kStep2VertexMarkers, QPoint()},
    Placed{&kStep2PointDiscs, QPoint()},
    Placed{&kStep2Letters, QPoint()},
};
// clang-format on

const Figure kFigure{QSize(222, 233), kLayers};

}

const Figure kStep2Lines{QSize(), kLineLayers};
const Figure kStep2VertexMarkers{QSize(), kVertexMarkerLayers};
const Figure kStep2PointDiscs{QSize(), kPointDiscLayers};
const Figure kStep2Letters{QSize(), kLetterLayers};

// The task figure with the auxiliary plane DNK: the hatched triangle DN1K1.
QImage step2Figure()
{
    return cachedImage(kFigure);
}

}
