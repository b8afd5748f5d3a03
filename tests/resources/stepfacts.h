#pragma once

// Checks shared by the tests of the construction-step figures: points on their
// lines, lines followed along their course, boxed markers, and one figure drawn
// over another. Each check returns an empty string when the fact holds, else what
// is wrong, for VERIFY_FACT.
#include "figurefacts.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <utility>

namespace pixels {

// Distance of p from the whole straight line through a and b.
inline double distanceToLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const QPointF v = p - a;
    return std::abs(d.x() * v.y() - d.y() * v.x()) / std::hypot(d.x(), d.y());
}

// `point` lies on the whole straight line through a and b, within `within` pixels.
inline QString onLine(QPointF point, QPointF a, QPointF b, double within = 2.0)
{
    const double d = distanceToLine(point, a, b);
    return d <= within ? QString() : QString("%1 off the line").arg(d);
}

// A stated point and the line through a and b that it lies on.
struct OnLine {
    const char *name;
    QPointF point, a, b;
};

inline void incidenceRows(std::initializer_list<OnLine> rows)
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    for (const OnLine &r : rows)
        QTest::newRow(r.name) << r.point << r.a << r.b;
}

// The current row of incidenceRows: the point lies on its line, within 2 pixels.
inline QString onLineOfRow()
{
    QFETCH(QPointF, point);
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    return onLine(point, a, b);
}

// The course of a line from a to b, stepped along its longer axis: one point a step.
struct Course {
    QPointF a, b;
    bool alongX() const { return std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y()); }
    int first() const { return int(std::lround(alongX() ? a.x() : a.y())); }
    int last() const { return int(std::lround(alongX() ? b.x() : b.y())); }
    // The exact point of the course at column (or row) s, also beyond the ends.
    QPointF at(int s) const
    {
        if (alongX())
            return QPointF(s, a.y() + (b.y() - a.y()) * (s - a.x()) / (b.x() - a.x()));
        return QPointF(a.x() + (b.x() - a.x()) * (s - a.y()) / (b.y() - a.y()), s);
    }
};

// The course of a line 2 pixels wide put down from pixel `from` to pixel `to`: the
// pen is centred half a pixel right of and below the pixel it is put down on.
inline Course penCourse(QPoint from, QPoint to)
{
    const QPointF half(0.5, 0.5);
    return Course{QPointF(from) + half, QPointF(to) + half};
}

// A pixel of colour c within `reach` of the course at step s (across the course).
inline bool hasNear(const QImage &image, const Course &course, int s, QRgb c, double reach)
{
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
inline QRgb onCourse(const QImage &image, const Course &course, int s)
{
    const QPointF p = course.at(s);
    const QPoint q(int(std::lround(p.x())), int(std::lround(p.y())));
    return image.valid(q) ? image.pixel(q) : white;
}

// Every step from `from` to `to` (inclusive, in either order) has colour c within
// `reach` of the course, unless the pixel on the course has one of the colours
// `over` (a marker or letter drawn over the line).
inline QString drawnAlong(const QImage &image, const Course &course, int from, int to, QRgb c, double reach,
                          const QSet<QRgb> &over = {})
{
    for (int s = std::min(from, to); s <= std::max(from, to); ++s) {
        if (hasNear(image, course, s, c, reach) || over.contains(onCourse(image, course, s)))
            continue;
        const QPointF p = course.at(s);
        return "gap near " + at(int(std::lround(p.x())), int(std::lround(p.y())));
    }
    return {};
}

// No step from `from` to `to` has colour c within `reach` of the course.
inline QString clearAlong(const QImage &image, const Course &course, int from, int to, QRgb c, double reach)
{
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
inline int runAcross(const QImage &image, const Course &course, int s, QRgb c)
{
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

// The line of colour c along `course` from end pixel `first` to end pixel `last`:
// both ends c, c within `reach` at every step between (where the pixel on the
// course is not one of the colours `over`), and none `beyond` steps past either end.
inline QString endToEnd(const QImage &image, const Course &course, QPoint first, QPoint last, QRgb c, double reach,
                        const QSet<QRgb> &over, int beyond)
{
    for (const QPoint &end : {first, last})
        if (!image.valid(end) || image.pixel(end) != c)
            return "no end pixel at " + at(end);
    const int from = course.alongX() ? first.x() : first.y();
    const int to = course.alongX() ? last.x() : last.y();
    QString fault = drawnAlong(image, course, from, to, c, reach, over);
    if (!fault.isEmpty())
        return fault;
    const int dir = to > from ? 1 : -1;
    for (int s : {from - beyond * dir, to + beyond * dir})
        if (fault = clearAlong(image, course, s, s, c, reach); !fault.isEmpty())
            return "beyond the end: " + fault;
    return {};
}

// The line of colour c along `course` is about 2 pixels wide across its slope (1.5
// to 3) at every `stride`-th step from `from` to `to`, and at least `atLeast` steps
// are measured. Steps where a pixel of one of the colours `over` (other than c) lies
// within 3 pixels of the course, or for whose point on the course `skip` holds, are
// passed over.
inline QString aboutTwoWide(const QImage &image, const Course &course, QRgb c, int from, int to, int stride,
                            const QSet<QRgb> &over, int atLeast, const std::function<bool(QPointF)> &skip = {})
{
    const QPointF d = course.b - course.a;
    const double factor = (course.alongX() ? std::abs(d.x()) : std::abs(d.y())) / std::hypot(d.x(), d.y());
    int measured = 0;
    for (int s = from; s <= to; s += stride) {
        const QPointF p = course.at(s);
        if (skip && skip(p))
            continue;
        bool covered = false;
        for (int o = -3; o <= 3; ++o) {
            const QPoint q = course.alongX() ? QPoint(s, int(p.y()) + o) : QPoint(int(p.x()) + o, s);
            covered = covered || (image.pixel(q) != c && over.contains(image.pixel(q)));
        }
        if (covered)
            continue;
        const double width = runAcross(image, course, s, c) * factor;
        if (width < 1.5 || width > 3.0)
            return QString("%1 wide at step %2").arg(width).arg(s);
        ++measured;
    }
    if (measured < atLeast)
        return QString("only %1 steps measured").arg(measured);
    return {};
}

// A named row a box, in the column `column`.
inline void boxRows(const char *column, std::initializer_list<std::pair<const char *, QRect>> rows)
{
    QTest::addColumn<QRect>(column);
    for (const auto &[name, box] : rows)
        QTest::newRow(name) << box;
}

// A boxed marker: its top-left pixel and the colour of its centre.
struct BoxedAt {
    const char *name;
    QPoint topLeft;
    QRgb centre = red;
};

inline void boxedMarkerRows(std::initializer_list<BoxedAt> rows)
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QRgb>("centre");
    for (const BoxedAt &r : rows)
        QTest::newRow(r.name) << r.topLeft << r.centre;
}

// The current row of boxedMarkerRows.
inline QString boxedMarkerOfRow(const QImage &image)
{
    QFETCH(QPoint, topLeft);
    QFETCH(QRgb, centre);
    return boxedMarker(image, topLeft, centre);
}

// The pixels a step changes: within `reach` of one of `lines`, or inside one of `boxes`.
struct Changes {
    QList<QLineF> lines;
    QList<QRect> boxes;
    double reach = 3.0;
    bool operator()(QPoint p) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QLineF &l) { return distanceToSegment(QPointF(p), l.p1(), l.p2()) <= reach; })
               || std::any_of(boxes.begin(), boxes.end(), [&](const QRect &r) { return r.contains(p); });
    }
};

// `later` shows `earlier` unchanged at every pixel for which `changed` does not hold.
// `earlier` is moved by `offset`; where it does not reach, `later` is white.
inline QString sameOutside(const QImage &later, const QImage &earlier, QPoint offset,
                           const std::function<bool(QPoint)> &changed)
{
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

// Every pixel of `earlier` (moved by `offset`) of one of the colours `kept` is
// unchanged in `later`, where `later` reaches and `changed` does not hold: what
// was drawn over the lines stays over the lines that come.
inline QString keptOver(const QImage &later, const QImage &earlier, QPoint offset, const QSet<QRgb> &kept,
                        const std::function<bool(QPoint)> &changed = {})
{
    for (int y = 0; y < earlier.height(); ++y)
        for (int x = 0; x < earlier.width(); ++x) {
            const QRgb c = earlier.pixel(x, y);
            const QPoint p = QPoint(x, y) + offset;
            if (!kept.contains(c) || !later.rect().contains(p) || (changed && changed(p)))
                continue;
            if (later.pixel(p) != c)
                return "covered at " + at(p);
        }
    return {};
}

// A pixel lies within `reach` of the segment a-b.
inline bool nearSegment(QPoint p, QPointF a, QPointF b, double reach)
{
    return distanceToSegment(QPointF(p), a, b) <= reach;
}

}
