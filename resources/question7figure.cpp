#include "resources/figure.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// Blank until the figure is drawn.
const Figure kFigure{QSize(206, 215), {}};

}

QImage question7Figure() {
    return cachedImage(kFigure);
}

}
