#pragma once

#include "resources/raster.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>
#include <string_view>
#include <variant>

// Figures as data: a canvas and a short list of layers drawn in order. The
// tetrahedron is one such layer, drawn from its model (resources/tetrahedron.h).
namespace tetrasec::resources {

// Columns x0 to x1 of a line, both included.
struct Run {
    int x0, x1;
};

// A dash pattern counted along x: `on` columns drawn, `off` left out, from
// column `first` on. The columns before `first` are left out.
struct Dashes {
    int first = 0, on = 0, off = 0;
    constexpr bool keeps(int x) const { return on > 0 && x >= first && (x - first) % (on + off) < on; }
};

// A straight line between two end pixels, both drawn. With `runs`, only the
// columns inside them are drawn; without, the whole line.
struct Line {
    QPoint from, to;
    std::span<const Run> runs = {};
};

// Lines of one colour and pen.
struct Lines {
    QRgb colour;
    Pen pen;
    std::span<const Line> lines;
};

// A hand-drawn polyline from point to point; kLift lifts the pen, the next
// point starts a new stroke.
inline constexpr QPoint kLift{-32768, -32768};
struct Strokes {
    QRgb colour;
    Pen pen;
    std::span<const QPoint> points;
};

// A filled box without its four corner pixels.
struct Disc {
    QRect box;
    QRgb colour = colour::red;
};

// Coloured pixels (the rectangle `core` plus `extra`), ringed in near-black on
// every pixel beside them (not the diagonal ones).
struct Ringed {
    QRect core;
    std::span<const QPoint> extra = {};
    QRgb colour = colour::red;
};

// A 4 x 4 box: its twelve outer pixels black, its 2 x 2 centre coloured.
struct Boxed {
    QPoint topLeft;
    QRgb centre = colour::red;
};

// Rows of '#' (drawn) and anything else (left alone), top-left at `topLeft`.
struct Bitmap {
    QPoint topLeft;
    std::span<const std::string_view> rows;
    QRgb colour;
};

// A solid rectangle.
struct Fill {
    QRect rect;
    QRgb colour;
};

struct Tetrahedron;
struct Figure;

// The tetrahedron of a model: its edges, vertex markers and letters, or some
// of them (a figure may draw its own lines between the edges and the markers).
struct Solid {
    enum Part { Edges = 1, Markers = 2, Letters = 4, All = 7 };
    const Tetrahedron *model;
    int parts = All;
};

// Another figure's layers (not its canvas), moved by `offset`. A figure may
// serve only as such a group of layers.
struct Placed {
    const Figure *figure;
    QPoint offset;
};

using Layer = std::variant<Solid, Lines, Strokes, Disc, Ringed, Boxed, Bitmap, Fill, Placed>;

struct Figure {
    QSize size;
    std::span<const Layer> layers;
    QRgb background = colour::white;
};

// The figure's layers drawn in order on a fresh canvas, once, on first use,
// and kept: every later call returns the same image.
QImage cachedImage(const Figure &figure);

}
