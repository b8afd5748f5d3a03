#pragma once

#include "resources/figure.h"

// The tetrahedron ABCD as the figures draw it: apex D at the top, A at the
// left, B below D, C at the right, the hidden edge AC dashed.
namespace tetrasec::resources {

struct Tetrahedron {
    struct Edge {
        const char *name;
        QPoint from, to;  // end pixels, both drawn
        bool hidden = false;
        std::span<const QPoint> via = {};  // pixels a bent edge passes on its way
    };

    std::span<const Edge> edges;  // drawn in this order
    Dashes dashes;                // what a hidden edge keeps
    QRgb edgeColour = colour::navy;
    std::span<const Ringed> vertices;  // the vertex markers, drawn over the edges
    std::span<const Bitmap> letters;   // the vertex letters, drawn last
};

// Draws edges, then vertex markers, then letters: the parts of Solid::Part.
void drawTetrahedron(Raster &raster, const Tetrahedron &model, int parts = Solid::All);

// The tetrahedron of the task figure and of the worked example.
extern const Tetrahedron kTaskTetrahedron;

// The same drawing with AB starting one row higher, at (17, 143), as the
// figures of questions 1 to 4 of the first test have it.
extern const Tetrahedron kQuestionTetrahedron;

}
