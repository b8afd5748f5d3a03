#pragma once

// Checks shared by the tests of the construction-step figures: lines followed
// along their course, letters fitted to their boxes, one figure drawn over
// another, and the tetrahedron's vertex dots at an offset.
#include "tests/resources/figurefacts.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace pixels {

// The vertex dots of the worked example's tetrahedron, moved by `offset`.
struct VertexDot {
    const char *name;
    QList<QPoint> centre;
};
inline QList<VertexDot> vertexDotsAt(QPoint offset) {
    auto square = [&](int x, int y) {
        return QList<QPoint>{QPoint(x, y) + offset, QPoint(x + 1, y) + offset, QPoint(x, y + 1) + offset,
                             QPoint(x + 1, y + 1) + offset};
    };
    return {{"D", square(80, 26)},
            {"A", square(14, 142) << QPoint(15, 141) + offset},
            {"B", square(80, 196)},
            {"C", square(189, 197)}};
}

// Distance of p from the whole straight line through a and b.
inline double distanceToLine(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const QPointF v = p - a;
    return std::abs(d.x() * v.y() - d.y() * v.x()) / std::hypot(d.x(), d.y());
}

// The course of a line from a to b, stepped along its longer axis: one point a step.
struct Course {
    QPointF a, b;
    bool alongX() const { return std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()); }
    int first() const { return int(std::lround(alongX() ? a.x() : a.y())); }
    int last() const { return int(std::lround(alongX() ? b.x() : b.y())); }
    // The exact point of the course at column (or row) s, also beyond the ends.
    QPointF at(int s) const {
        if (alongX())
            return QPointF(s, a.y() + (b.y() - a.y()) * (s - a.x()) / (b.x() - a.x()));
        return QPointF(a.x() + (b.x() - a.x()) * (s - a.y()) / (b.y() - a.y()), s);
    }
};

// A pixel of colour c within `reach` of the course at step s (across the course).
inline bool hasNear(const QImage &image, const Course &course, int s, QRgb c, double reach) {
    const QPointF p = course.at(s);
    const double across = course.alongX() ? p.y() : p.x();
    for (int o = int(std::floor(across - reach)); o <= int(std::ceil(across + reach)); ++o) {
        const int x = course.alongX() ? s : o;
        const int y = course.alongX() ? o : s;
        if (std::abs(o - across) <= reach && image.valid(x, y) && image.pixel(x, y) == c)
            return true;
    }
    return false;
}

// The pixel on the course at step s.
inline QRgb onCourse(const QImage &image, const Course &course, int s) {
    const QPointF p = course.at(s);
    const QPoint q(int(std::lround(p.x())), int(std::lround(p.y())));
    return image.valid(q) ? image.pixel(q) : white;
}

// Every step from `from` to `to` (inclusive, in either order) has colour c within
// `reach` of the course, unless the pixel on the course has one of the colours
// `over` (a marker or letter drawn over the line).
inline QString drawnAlong(const QImage &image, const Course &course, int from, int to, QRgb c, double reach,
                          const QSet<QRgb> &over = {}) {
    for (int s = std::min(from, to); s <= std::max(from, to); ++s) {
        if (hasNear(image, course, s, c, reach) || over.contains(onCourse(image, course, s)))
            continue;
        const QPointF p = course.at(s);
        return "gap near " + at(int(std::lround(p.x())), int(std::lround(p.y())));
    }
    return {};
}

// No step from `from` to `to` has colour c within `reach` of the course.
inline QString clearAlong(const QImage &image, const Course &course, int from, int to, QRgb c, double reach) {
    for (int s = std::min(from, to); s <= std::max(from, to); ++s) {
        if (!hasNear(image, course, s, c, reach))
            continue;
        const QPointF p = course.at(s);
        return "drawn near " + at(int(std::lround(p.x())), int(std::lround(p.y())));
    }
    return {};
}

// How many pixels of colour c run across the course at step s, through the pixel
// nearest the course (0 when that pixel is not c).
inline int runAcross(const QImage &image, const Course &course, int s, QRgb c) {
    const QPointF p = course.at(s);
    const int centre = int(std::lround(course.alongX() ? p.y() : p.x()));
    auto pix = [&](int o) {
        const int x = course.alongX() ? s : o;
        const int y = course.alongX() ? o : s;
        return image.valid(x, y) && image.pixel(x, y) == c;
    };
    int start = centre;
    if (!pix(start) && pix(start + 1))
        ++start;
    else if (!pix(start) && pix(start - 1))
        --start;
    if (!pix(start))
        return 0;
    int lo = start, hi = start;
    while (pix(lo - 1))
        --lo;
    while (pix(hi + 1))
        ++hi;
    return hi - lo + 1;
}

// A letter of colour c fills `box` exactly: no pixel of c in `window` outside the
// box (pixels for which `ignore` holds aside), and c on each of the box's four sides.
inline QString fitsBox(const QImage &image, QRgb c, const QRect &box, const QRect &window,
                       const std::function<bool(QPoint)> &ignore = {}) {
    bool left = false, right = false, top = false, bottom = false;
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x) {
            if (!image.valid(x, y) || image.pixel(x, y) != c)
                continue;
            if (!box.contains(x, y)) {
                if (ignore && ignore(QPoint(x, y)))
                    continue;
                return "ink outside the box at " + at(x, y);
            }
            left = left || x == box.left();
            right = right || x == box.right();
            top = top || y == box.top();
            bottom = bottom || y == box.bottom();
        }
    if (!(left && right && top && bottom))
        return "the ink does not reach every side of the box";
    return {};
}

// `later` shows `earlier` unchanged at every pixel for which `changed` does not hold.
// `earlier` is moved by `offset`; where it does not reach, `later` is white.
inline QString sameOutside(const QImage &later, const QImage &earlier, QPoint offset,
                           const std::function<bool(QPoint)> &changed) {
    for (int y = 0; y < later.height(); ++y)
        for (int x = 0; x < later.width(); ++x) {
            const QPoint p(x, y);
            if (changed(p))
                continue;
            const QPoint q = p - offset;
            const QRgb want = earlier.valid(q) ? earlier.pixel(q) : white;
            if (later.pixel(p) != want)
                return "differs at " + at(p);
        }
    return {};
}

// A pixel lies within `reach` of the segment a-b.
inline bool nearSegment(QPoint p, QPointF a, QPointF b, double reach) {
    return distanceToSegment(QPointF(p), a, b) <= reach;
}

}
