#include "resources/pictures.h"
#include "resources/raster.h"

namespace tetrasec::resources {

namespace {

// A line of text two rows high; the lower row may end a little earlier.
void textLine(Raster &r, int y, int x0, int x1, int x1Lower)
{
    r.hline(x0, x1, y, colour::black);
    r.hline(x0, x1Lower, y + 1, colour::black);
}

// A box outline two pixels thick around a hollow inside.
void answerBox(Raster &r, int x0, int y0, int x1, int y1)
{
    r.fillRect(x0, y0, x1, y1, colour::black);
    r.fillRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, colour::silver);
}

QImage drawTestSheetPicture()
{
    Raster r(101, 127, colour::silver);
    const QRgb ink = colour::black;

    // The question text.
    textLine(r, 6, 5, 85, 85);
    textLine(r, 13, 6, 84, 83);
    r.hline(83, 84, 12, ink);
    textLine(r, 20, 15, 83, 82);
    r.hline(82, 83, 19, ink);
    textLine(r, 26, 7, 82, 82);

    // The question mark after the third line.
    r.bitmap(84, 21, {"####", "#..#", "#..#", "#..#", "#..#", ".###", ".#"}, ink);
    r.pixel(86, 30, ink);

    // The answers: a box, then a line.
    answerBox(r, 4, 41, 8, 46);
    textLine(r, 42, 14, 78, 78);

    answerBox(r, 4, 60, 9, 67);
    textLine(r, 63, 18, 79, 79);

    answerBox(r, 6, 79, 11, 87);
    textLine(r, 82, 20, 79, 78);
    r.hline(78, 79, 81, ink);

    answerBox(r, 5, 100, 10, 110);
    textLine(r, 104, 19, 77, 76);
    r.hline(76, 77, 103, ink);

    return r.image();
}

}

QImage testSheetPicture()
{
    static const QImage image = drawTestSheetPicture();
    return image;
}

}
