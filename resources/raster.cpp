/*
 * Draws shapes straight into a QImage, one whole pixel at a time. Lines, discs, bitmaps and
 * markers all break down into calls of pixel(), so the origin shift, the clipping and the choice
 * between palette index and direct colour are handled there alone. An opaque canvas starts with a
 * one-colour table that grows as new colours arrive, and it may change format in the middle of a
 * drawing.
 */
#include "resources/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tetrasec::resources {

Raster::Raster(QImage image) : m_image(std::move(image)) {}

Raster::Raster(int width, int height, QRgb background) : m_image(width, height, QImage::Format_Indexed8)
{
    // Index 0 is the background, so filling with 0 paints the whole canvas in it.
    m_image.setColorTable({background});
    m_image.fill(0);
}

Raster Raster::transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour::transparent);
    return Raster(std::move(image));
}

void Raster::pixel(int x, int y, QRgb c)
{
    // Clipping comes after the shift, so a negative coordinate can still land on the canvas.
    x += m_origin.x();
    y += m_origin.y();
    if (!m_image.valid(x, y))
        return;
    // The format is tested for each pixel because colourIndex() may convert the canvas during any
    // call; the value it then returns is the colour itself, which suits the new format.
    if (m_image.format() == QImage::Format_Indexed8)
        m_image.setPixel(x, y, colourIndex(c));
    else
        m_image.setPixel(x, y, c);
}

uint Raster::colourIndex(QRgb c)
{
    const int count = m_image.colorCount();
    for (int i = 0; i < count; ++i) {
        if (m_image.color(i) == c)
            return uint(i);
    }
    if (count < 256) {
        m_image.setColorCount(count + 1);
        m_image.setColor(count, c);
        return uint(count);
    }
    // The table is full: from here on the canvas holds its colours directly.
    m_image = m_image.convertToFormat(QImage::Format_RGB32);
    return c;
}

void Raster::hline(int x0, int x1, int y, QRgb c)
{
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
        pixel(x, y, c);
}

void Raster::fillRect(int x0, int y0, int x1, int y1, QRgb c)
{
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        hline(x0, x1, y, c);
}

// Walks from a to b with one error term for both axes. From (0, 0) to (3, 1), err starts at 3 - 1
// = 2 and the points are (0, 0), (1, 0), (2, 1), (3, 1). Equal ends give a single point.
QList<QPoint> Raster::linePoints(QPoint a, QPoint b)
{
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int err = dx + dy;
    int x = a.x();
    int y = a.y();
    QList<QPoint> points;
    points.reserve(std::max(dx, -dy) + 1);
    for (;;) {
        points.append(QPoint(x, y));
        if (x == b.x() && y == b.y())
            break;
        // Both tests need the error from before this step, hence the copy; when both hold, the
        // step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return points;
}

void Raster::line(QPoint a, QPoint b, QRgb c, Pen pen)
{
    for (const QPoint &p : linePoints(a, b))
        dab(p, pen, c);
}

void Raster::dab(QPoint p, Pen pen, QRgb c)
{
    switch (pen) {
    case Pen::Fine:
        pixel(p.x(), p.y(), c);
        break;
    case Pen::Square2:
        fillRect(p.x(), p.y(), p.x() + 1, p.y() + 1, c);
        break;
    case Pen::Round3:
        hline(p.x() - 1, p.x() + 1, p.y(), c);
        pixel(p.x(), p.y() - 1, c);
        pixel(p.x(), p.y() + 1, c);
        break;
    }
}

void Raster::bitmap(int x, int y, std::span<const std::string_view> rows, QRgb c)
{
    int row = y;
    for (std::string_view r : rows) {
        // Rows may differ in length; a short one leaves the rest of its width untouched.
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i] == '#')
                pixel(x + static_cast<int>(i), row, c);
        }
        ++row;
    }
}

void Raster::disc(const QRect &box, QRgb c)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // A 4 x 4 box gets rows of 2, 4, 4 and 2 pixels.
        const bool edgeRow = y == box.top() || y == box.bottom();
        hline(box.left() + (edgeRow ? 1 : 0), box.right() - (edgeRow ? 1 : 0), y, c);
    }
}

void Raster::ringed(const QRect &core, std::span<const QPoint> extra, QRgb c)
{
    QList<QPoint> inked;
    for (int y = core.top(); y <= core.bottom(); ++y)
        for (int x = core.left(); x <= core.right(); ++x)
            inked.append(QPoint(x, y));
    inked.append(QList<QPoint>(extra.begin(), extra.end()));
    const QPoint sides[] = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    // Neighbours that are inked themselves are skipped, so near-black goes only around the
    // combined shape of core and extra.
    for (const QPoint &p : inked) {
        for (const QPoint &d : sides) {
            if (!inked.contains(p + d))
                pixel(p.x() + d.x(), p.y() + d.y(), colour::nearBlack);
        }
    }
    for (const QPoint &p : inked)
        pixel(p.x(), p.y(), c);
}

void Raster::boxed(QPoint topLeft, QRgb c)
{
    const int x = topLeft.x();
    const int y = topLeft.y();
    fillRect(x, y, x + 3, y + 3, colour::black);
    fillRect(x + 1, y + 1, x + 2, y + 2, c);
}

}
