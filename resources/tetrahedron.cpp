#include "resources/tetrahedron.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace tetrasec::resources {

namespace {

using Edge = Tetrahedron::Edge;

// BC keeps to row 197 up to x 175 and to row 198 from x 176.
constexpr QPoint kBCStep[] = {QPoint(175, 197), QPoint(176, 198)};

// AC lies behind and is drawn first, so that DB crosses it unbroken. Its dashes
// are three columns on, three off, counted from column 15 under the marker of A;
// the first shows only its last column, (17, 143).
// clang-format off
constexpr Edge kTaskEdges[] = {
    {"AC", QPoint(17, 143), QPoint(185, 196), true},
    {"DA", QPoint(79, 29), QPoint(16, 140)},
    {"DC", QPoint(82, 29), QPoint(188, 195)},
    {"AB", QPoint(17, 144), QPoint(79, 195)},
    {"BC", QPoint(83, 197), QPoint(187, 198), false, kBCStep},
    {"DB", QPoint(81, 29), QPoint(81, 194)},
};
// clang-format on
// The questions' drawing differs only in AB's first pixel, one row higher.
constexpr std::array<Edge, 6> questionEdges()
{
    std::array<Edge, 6> edges{};
    std::copy(std::begin(kTaskEdges), std::end(kTaskEdges), edges.begin());
    for (Edge &e : edges)
        if (std::string_view(e.name) == "AB")
            e.from = QPoint(17, 143);
    return edges;
}
constexpr std::array<Edge, 6> kQuestionEdges = questionEdges();
constexpr Dashes kDashes{.first = 15, .on = 3, .off = 3};

constexpr QPoint kAExtra[] = {QPoint(15, 141)};
// clang-format off
constexpr Ringed kVertices[] = {
    {QRect(80, 26, 2, 2)},            // D
    {QRect(14, 142, 2, 2), kAExtra},  // A
    {QRect(80, 196, 2, 2)},           // B
    {QRect(189, 197, 2, 2)},          // C
};
// clang-format on

// Bold capitals with a slight forward slant, 12 pixels tall.
// clang-format off
constexpr std::string_view kD[] = {
    "..#######..",
    "..########.",
    "..###..####",
    "..###...###",
    ".###...###.",
    ".###...###.",
    ".###...###.",
    ".###...###.",
    "###...###..",
    "###..####..",
    "########...",
    "#######....",
};
// clang-format on
// clang-format off
constexpr std::string_view kA[] = {
    "......####.",
    "......####.",
    ".....#####.",
    ".....##.###",
    "....###.###",
    "....##..###",
    "...###..###",
    "..#########",
    "..#########",
    ".###....###",
    ".##.....###",
    "###.....###",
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
    "###..###..",
    "########..",
    "#######...",
};
// clang-format on
// clang-format off
constexpr std::string_view kC[] = {
    ".....#####.",
    "...########",
    "..###....##",
    "..###......",
    ".###.......",
    ".###.......",
    ".###.......",
    ".###.......",
    "###........",
    "###....##..",
    ".########..",
    "...#####...",
};
// clang-format on
// clang-format off
constexpr Bitmap kLetters[] = {
    {QPoint(89, 13), kD, colour::nearBlack},
    {QPoint(9, 150), kA, colour::nearBlack},
    {QPoint(89, 204), kB, colour::nearBlack},
    {QPoint(198, 205), kC, colour::nearBlack},
};
// clang-format on

}

const Tetrahedron kTaskTetrahedron{kTaskEdges, kDashes, colour::navy, kVertices, kLetters};
const Tetrahedron kQuestionTetrahedron{kQuestionEdges, kDashes, colour::navy, kVertices, kLetters};

void drawTetrahedron(Raster &raster, const Tetrahedron &model, int parts)
{
    if (parts & Solid::Edges) {
        for (const Edge &e : model.edges) {
            QPoint start = e.from;
            auto leg = [&](QPoint end) {
                for (const QPoint &p : Raster::linePoints(start, end)) {
                    if (!e.hidden || model.dashes.keeps(p.x()))
                        raster.pixel(p.x(), p.y(), model.edgeColour);
                }
                start = end;
            };
            for (const QPoint &p : e.via)
                leg(p);
            leg(e.to);
        }
    }
    if (parts & Solid::Markers) {
        for (const Ringed &v : model.vertices)
            raster.ringed(v.core, v.extra, v.colour);
    }
    if (parts & Solid::Letters) {
        for (const Bitmap &l : model.letters)
            raster.bitmap(l.topLeft.x(), l.topLeft.y(), l.rows, l.colour);
    }
}

}
