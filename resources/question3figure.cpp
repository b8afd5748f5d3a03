#include "resources/figure.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// Blank until the figure is drawn.
const Figure kFigure{QSize(450, 233), {}};

}

QImage question3Figure() {
    return cachedImage(kFigure);
}

}
