#include "resources/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tetrasec::resources {

Raster::Raster(QImage image) : m_image(std::move(image)) {}

Raster::Raster(int width, int height, QRgb background)
    : m_image(width, height, QImage::Format_RGB32) {
    m_image.fill(background);
}

Raster Raster::transparentCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour::transparent);
    return Raster(std::move(image));
}

void Raster::pixel(int x, int y, QRgb c) {
    if (m_image.valid(x, y))
        m_image.setPixel(x, y, c);
}

void Raster::hline(int x0, int x1, int y, QRgb c) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
        pixel(x, y, c);
}

void Raster::vline(int x, int y0, int y1, QRgb c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        pixel(x, y, c);
}

void Raster::fillRect(int x0, int y0, int x1, int y1, QRgb c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        hline(x0, x1, y, c);
}

QList<QPoint> Raster::linePoints(QPoint a, QPoint b) {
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

void Raster::line(QPoint a, QPoint b, QRgb c) {
    for (const QPoint &p : linePoints(a, b))
        pixel(p.x(), p.y(), c);
}

void Raster::brushLine(QPoint a, QPoint b, QRgb c) {
    for (const QPoint &p : linePoints(a, b)) {
        hline(p.x() - 1, p.x() + 1, p.y(), c);
        pixel(p.x(), p.y() - 1, c);
        pixel(p.x(), p.y() + 1, c);
    }
}

void Raster::brushPolyline(std::initializer_list<QPoint> points, QRgb c) {
    const QPoint *prev = nullptr;
    for (const QPoint &p : points) {
        if (prev)
            brushLine(*prev, p, c);
        prev = &p;
    }
}

void Raster::bitmap(int x, int y, std::initializer_list<std::string_view> rows, QRgb c) {
    int row = y;
    for (std::string_view r : rows) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i] == '#')
                pixel(x + static_cast<int>(i), row, c);
        }
        ++row;
    }
}

void Raster::roundDot(int x, int y, QRgb c) {
    hline(x + 1, x + 2, y, c);
    fillRect(x, y + 1, x + 3, y + 2, c);
    hline(x + 1, x + 2, y + 3, c);
}

void Raster::vertexDot(int x, int y, std::initializer_list<QPoint> extraRed) {
    QList<QPoint> red = {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)};
    red.append(QList<QPoint>(extraRed));
    const QPoint sides[] = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    for (const QPoint &p : red) {
        for (const QPoint &d : sides) {
            if (!red.contains(p + d))
                pixel(p.x() + d.x(), p.y() + d.y(), colour::nearBlack);
        }
    }
    for (const QPoint &p : red)
        pixel(p.x(), p.y(), colour::red);
}

}
