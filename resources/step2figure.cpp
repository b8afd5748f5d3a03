#include "resources/figure.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// Blank until the figure is drawn.
const Figure kFigure{QSize(222, 233), {}};

}

QImage step2Figure() {
    return cachedImage(kFigure);
}

}
