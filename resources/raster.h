#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

#include <initializer_list>
#include <span>
#include <string_view>

// Pixel-exact drawing for the built-in pictures: no antialiasing, every range inclusive,
// anything outside the canvas silently dropped.
namespace tetrasec::resources {

namespace colour {
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb silver = 0xFFC0C0C0;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb nearBlack = 0xFF040404;
inline constexpr QRgb red = 0xFFFF0000;
inline constexpr QRgb navy = 0xFF000080;
inline constexpr QRgb grey = 0xFF808080;
inline constexpr QRgb purple = 0xFF800080;
inline constexpr QRgb transparent = 0x00000000;
}

// How a path of pixels is inked: one pixel, a 2 x 2 square (the pixel and those
// right of and below it), or the round brush 3 pixels across (a plus sign).
enum class Pen { Fine, Square2, Round3 };

class Raster {
public:
    // An opaque canvas filled with background. It keeps its pixels with a colour
    // table while it has at most 256 colours, and directly beyond that.
    Raster(int width, int height, QRgb background);
    // A canvas with an alpha channel, fully transparent.
    static Raster transparentCanvas(int width, int height);

    void pixel(int x, int y, QRgb c);
    void hline(int x0, int x1, int y, QRgb c);
    void fillRect(int x0, int y0, int x1, int y1, QRgb c);

    // Bresenham line, both ends drawn.
    void line(QPoint a, QPoint b, QRgb c, Pen pen = Pen::Fine);
    static QList<QPoint> linePoints(QPoint a, QPoint b);
    // One pixel of a path, inked with the pen.
    void dab(QPoint p, Pen pen, QRgb c);

    // Rows of '#' (drawn) and anything else (left alone), top-left at (x, y).
    void bitmap(int x, int y, std::span<const std::string_view> rows, QRgb c);
    void bitmap(int x, int y, std::initializer_list<std::string_view> rows, QRgb c)
    {
        bitmap(x, y, std::span<const std::string_view>(rows.begin(), rows.size()), c);
    }

    // The box filled, without its four corner pixels.
    void disc(const QRect &box, QRgb c);
    // The pixels of `core` and `extra` in colour c, ringed by near-black on the pixels
    // beside them (not the diagonal ones): a 2 x 2 core makes a round dot 4 across.
    void ringed(const QRect &core, std::span<const QPoint> extra, QRgb c);
    // A 4 x 4 box with its twelve outer pixels black and its 2 x 2 centre in colour c.
    void boxed(QPoint topLeft, QRgb c);

    // Everything drawn from now on is moved by `origin`.
    void setOrigin(QPoint origin) { m_origin = origin; }
    QPoint origin() const { return m_origin; }

    const QImage &image() const { return m_image; }

private:
    explicit Raster(QImage image);
    // The pixel value for c: its index in the colour table, or c itself once the
    // canvas holds its colours directly.
    uint colourIndex(QRgb c);
    QImage m_image;
    QPoint m_origin;
};

}
