#pragma once

#include "resources/figure.h"

// The groups of layers that the figures of the construction steps share. Each
// figure draws its lines first and its markers and letters over them, so every
// step keeps its lines and its marks in separate groups.
namespace tetrasec::resources {

// The drawing of step 2, in the coordinates of its 222 x 233 canvas.
extern const Figure kStep2Lines;          // edges, the grey triangle DN1K1 and its hatching
extern const Figure kStep2VertexMarkers;  // the four ringed vertex dots
extern const Figure kStep2PointDiscs;     // the discs of N, K and M
extern const Figure kStep2Letters;        // D, A, B, C, N, K, M, N1 and K1

// Steps 3 to 5 draw the step-2 groups moved by this on their 394 x 233 canvas.
inline constexpr QPoint kStepBaseOffset{107, -5};

// Step 3, in the coordinates of the 394 x 233 canvas.
extern const Figure kStep3Lines;   // the step-2 lines and the lines NK and N1K1 extended
extern const Figure kStep3Marks;   // the step-2 vertex dots and letters, boxed K, M and Q, letter Q
extern const Figure kStep3PointN;  // the boxed marker of N

// Step 4.
extern const Figure kStep4Lines;  // the step-3 lines and the line QM

}
