#pragma once

// Checks of the facts that the figures are described by, read off a drawn image:
// where a colour lies, markers, lines, strokes, extents. Each returns an empty
// string when the fact holds, else what is wrong, for QVERIFY2.
#include "tests/resources/pixels.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pixels {

inline QString at(int x, int y) { return QString("(%1, %2)").arg(x).arg(y); }
inline QString at(QPoint p) { return at(p.x(), p.y()); }

// The smallest box holding every pixel of colour c inside `window`.
inline QRect boundsOf(const QImage &image, QRgb c, const QRect &window) {
    QRect box;
    const QRect w = window & image.rect();
    for (int y = w.top(); y <= w.bottom(); ++y)
        for (int x = w.left(); x <= w.right(); ++x)
            if (image.pixel(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The smallest box holding every pixel that is not `background`.
inline QRect extentOf(const QImage &image, QRgb background = white) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Somewhere in `window` a side x side square of colour c.
inline bool solidSquare(const QImage &image, QRgb c, const QRect &window, int side) {
    for (int y = window.top(); y + side - 1 <= window.bottom(); ++y) {
        for (int x = window.left(); x + side - 1 <= window.right(); ++x) {
            bool full = true;
            for (int j = 0; j < side && full; ++j)
                for (int i = 0; i < side && full; ++i)
                    full = image.pixel(x + i, y + j) == c;
            if (full)
                return true;
        }
    }
    return false;
}

inline double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    if (len2 == 0)
        return QLineF(p, a).length();
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

inline bool inAny(const QList<QRect> &areas, int x, int y) {
    return std::any_of(areas.begin(), areas.end(), [&](const QRect &r) { return r.contains(x, y); });
}

// Every pixel of colour c lies in one of the areas.
inline QString onlyWithin(const QImage &image, QRgb c, const QList<QRect> &areas) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == c && !inAny(areas, x, y))
                return QString("colour %1 out of place at %2").arg(c, 8, 16, QLatin1Char('0')).arg(at(x, y));
    return {};
}

// Every pixel of the image is one of these colours.
inline QString onlyColours(const QImage &image, const QSet<QRgb> &allowed) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!allowed.contains(image.pixel(x, y)))
                return QString("colour %1 at %2").arg(image.pixel(x, y), 8, 16, QLatin1Char('0')).arg(at(x, y));
    return {};
}

// A ringed marker: the pixels `inked` in colour c, near-black on every pixel beside
// them (not diagonal), and neither colour elsewhere in the box one pixel around.
inline QString ringedMarker(const QImage &image, const QList<QPoint> &inked, QRgb c) {
    QList<QPoint> rim;
    const QPoint sides[] = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    QRect box;
    for (const QPoint &p : inked) {
        box |= QRect(p, QSize(1, 1));
        for (const QPoint &d : sides)
            if (!inked.contains(p + d) && !rim.contains(p + d))
                rim << p + d;
    }
    for (const QPoint &p : inked)
        if (image.pixel(p) != c)
            return "centre not inked at " + at(p);
    for (const QPoint &p : rim)
        if (image.pixel(p) != nearBlack)
            return "rim missing at " + at(p);
    for (int y = box.top() - 2; y <= box.bottom() + 2; ++y)
        for (int x = box.left() - 2; x <= box.right() + 2; ++x) {
            const QPoint p(x, y);
            if (inked.contains(p) || rim.contains(p))
                continue;
            const QRgb got = image.pixel(p);
            if (got == c || (got == nearBlack && std::abs(x - box.center().x()) <= 2 &&
                             std::abs(y - box.center().y()) <= 2 && !rim.contains(p)))
                return "stray marker pixel at " + at(p);
        }
    return {};
}

// The pixels of a rectangle.
inline QList<QPoint> cells(const QRect &r) {
    QList<QPoint> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out << QPoint(x, y);
    return out;
}

// A disc: the box in colour c but for its four corners, and c nowhere on the
// ring of pixels around the box or on the corners.
inline QString disc(const QImage &image, const QRect &box, QRgb c) {
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y)
        for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
            const bool inside = box.contains(x, y);
            const bool corner = (x == box.left() || x == box.right()) && (y == box.top() || y == box.bottom());
            const bool want = inside && !corner;
            if ((image.pixel(x, y) == c) != want)
                return (want ? "disc pixel missing at " : "disc colour outside at ") + at(x, y);
        }
    return {};
}

// A boxed marker: the 4 x 4 box's twelve outer pixels black, its centre c.
inline QString boxedMarker(const QImage &image, QPoint topLeft, QRgb c) {
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const bool centre = i >= 1 && i <= 2 && j >= 1 && j <= 2;
            const QPoint p = topLeft + QPoint(i, j);
            if (image.pixel(p) != (centre ? c : black))
                return "boxed marker wrong at " + at(p);
        }
    return {};
}

// A line of colour c from `first` to `last`, both drawn: every step along the
// longer axis has a pixel within half a pixel of the exact line (or within
// `width` pixels for a wide line), and nothing of c lies just beyond the ends.
// Steps within `skip` of either end are not checked (markers cover them).
inline QString straightLine(const QImage &image, QPoint first, QPoint last, QRgb c, double width = 0.5,
                            int skip = 0) {
    const QPoint d = last - first;
    const bool alongX = std::abs(d.x()) >= std::abs(d.y());
    const int steps = alongX ? std::abs(d.x()) : std::abs(d.y());
    for (int s = skip; s <= steps - skip; ++s) {
        const double t = steps ? double(s) / steps : 0;
        const double fx = first.x() + t * d.x();
        const double fy = first.y() + t * d.y();
        bool onLine = false;
        const int reach = int(std::ceil(width)) + 1;
        for (int o = -reach; o <= reach && !onLine; ++o) {
            const int x = alongX ? int(std::lround(fx)) : int(std::lround(fx)) + o;
            const int y = alongX ? int(std::lround(fy)) + o : int(std::lround(fy));
            if (image.valid(x, y) && image.pixel(x, y) == c && std::abs(alongX ? y - fy : x - fx) <= width)
                onLine = true;
        }
        if (!onLine)
            return QString("gap at step %1 near %2").arg(s).arg(at(int(std::lround(fx)), int(std::lround(fy))));
    }
    return {};
}

// Along the segment from a to b (its ends may lie between pixels, as marker centres
// do), every step of its longer axis has a pixel of colour c within `reach` of it,
// measured along the shorter axis. Steps whose nearest pixel lies in one of
// `covered` (markers, letters drawn over the line) are passed over.
inline QString followsSegment(const QImage &image, QPointF a, QPointF b, QRgb c, double reach,
                              const QList<QRect> &covered = {}) {
    const QPointF d = b - a;
    const bool alongX = std::abs(d.x()) >= std::abs(d.y());
    const double lo = alongX ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
    const double hi = alongX ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
    for (int s = int(std::ceil(lo)); s <= int(std::floor(hi)); ++s) {
        const double f = alongX ? a.y() + (s - a.x()) * d.y() / d.x() : a.x() + (s - a.y()) * d.x() / d.y();
        const int nearest = int(std::lround(f));
        const QPoint p = alongX ? QPoint(s, nearest) : QPoint(nearest, s);
        if (inAny(covered, p.x(), p.y()))
            continue;
        bool found = false;
        for (int m = int(std::ceil(f - reach)); m <= int(std::floor(f + reach)) && !found; ++m) {
            const QPoint q = alongX ? QPoint(s, m) : QPoint(m, s);
            found = image.valid(q) && image.pixel(q) == c;
        }
        if (!found)
            return "gap near " + at(p);
    }
    return {};
}

// The columns x0 to x1 that hold a pixel of colour c within `reach` (along y) of
// the segment, and nearer to it than to any of `others`.
inline QList<int> columnsAlong(const QImage &image, const QLineF &segment, QRgb c, double reach,
                               const QList<QLineF> &others, int x0, int x1) {
    QList<int> columns;
    for (int x = x0; x <= x1; ++x) {
        const double f = segment.y1() + (x - segment.x1()) * segment.dy() / segment.dx();
        for (int y = int(std::ceil(f - reach)); y <= int(std::floor(f + reach)); ++y) {
            if (!image.valid(x, y) || image.pixel(x, y) != c)
                continue;
            const QPointF p(x, y);
            const double own = distanceToSegment(p, segment.p1(), segment.p2());
            const bool theirs = std::any_of(others.begin(), others.end(), [&](const QLineF &o) {
                return distanceToSegment(p, o.p1(), o.p2()) < own;
            });
            if (!theirs) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// The runs of consecutive numbers in an ascending list, each as (first, last).
inline QList<QPoint> runsOf(const QList<int> &values) {
    QList<QPoint> runs;
    for (int v : values) {
        if (!runs.isEmpty() && runs.last().y() == v - 1)
            runs.last().setY(v);
        else
            runs << QPoint(v, v);
    }
    return runs;
}

}
