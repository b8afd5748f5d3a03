#include "resources/figure.h"
#include "resources/pictures.h"

namespace tetrasec::resources {

namespace {

// Blank until the figure is drawn.
const Figure kFigure{QSize(528, 233), {}};

}

QImage question5Figure() {
    return cachedImage(kFigure);
}

}
