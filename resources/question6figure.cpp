#include "resources/figure.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// Blank until the figure is drawn.
const Figure kFigure{QSize(191, 186), {}};

}

QImage question6Figure() {
    return cachedImage(kFigure);
}

}
