#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

#include <initializer_list>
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
inline constexpr QRgb transparent = 0x00000000;
}

class Raster {
public:
    // An opaque canvas filled with background.
    Raster(int width, int height, QRgb background);
    // A canvas with an alpha channel, fully transparent.
    static Raster transparentCanvas(int width, int height);

    void pixel(int x, int y, QRgb c);
    void hline(int x0, int x1, int y, QRgb c);
    void vline(int x, int y0, int y1, QRgb c);
    void fillRect(int x0, int y0, int x1, int y1, QRgb c);

    // Bresenham line, both ends drawn.
    void line(QPoint a, QPoint b, QRgb c);
    static QList<QPoint> linePoints(QPoint a, QPoint b);

    // A line stroked with a round brush 3 pixels across.
    void brushLine(QPoint a, QPoint b, QRgb c);
    void brushPolyline(std::initializer_list<QPoint> points, QRgb c);

    // Rows of '#' (drawn) and anything else (left alone), top-left at (x, y).
    void bitmap(int x, int y, std::initializer_list<std::string_view> rows, QRgb c);

    // A 4 x 4 dot without its corner pixels, top-left at (x, y).
    void roundDot(int x, int y, QRgb c);
    // A red 2 x 2 centre at (x, y), plus any extra red pixels, ringed by near-black on the
    // pixels beside the red ones (not the diagonal ones), so a plain dot is 4 across and round.
    void vertexDot(int x, int y, std::initializer_list<QPoint> extraRed = {});

    const QImage &image() const { return m_image; }

private:
    explicit Raster(QImage image);
    QImage m_image;
};

}
