#include "resources/pictures.h"
#include "resources/raster.h"

namespace tetrasec::resources {

namespace {

QImage drawExitPicture()
{
    constexpr int size = 90;
    Raster r(size, size, colour::silver);
    for (int y = 0; y < size; ++y) {
        r.hline(y - 2, y + 1, y, colour::black);                // top-left to bottom-right
        r.hline(size - 1 - y, size + 2 - y, y, colour::black);  // top-right to bottom-left
    }
    // The very top-left corner is drawn a little differently.
    r.pixel(0, 0, colour::silver);
    r.pixel(1, 0, colour::silver);
    r.pixel(0, 1, colour::silver);
    r.pixel(2, 1, colour::silver);
    r.pixel(0, 3, colour::black);
    return r.image();
}

}

QImage exitPicture()
{
    static const QImage image = drawExitPicture();
    return image;
}

}
