#include "resources/taskfigure.h"

#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

constexpr Layer kLayers[] = {
    Solid{&kTaskTetrahedron}, kTaskPointN, kTaskPointK, kTaskPointM, kTaskPointLetters,
};

}

// The tetrahedron of the worked example and the three given points.
const Figure kTaskFigure{QSize(222, 233), kLayers};

QImage taskFigure()
{
    return cachedImage(kTaskFigure);
}

}
