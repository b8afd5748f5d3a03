#include "resources/figure.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// Blank until the figure is drawn.
const Figure kFigure{QSize(394, 233), {}};

}

QImage step5Figure() {
    return cachedImage(kFigure);
}

}
