#pragma once

// Checks of the facts that the figures are described by, read off a drawn image:
// where a colour lies, markers, lines, strokes, extents. Each returns an empty
// string when the fact holds, else what is wrong, for VERIFY_FACT.
#include "pixels.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

// Fails the test with the check's own account of what is wrong.
#define VERIFY_FACT(check)                                                                                             \
    do {                                                                                                               \
        const QString wrong_ = (check);                                                                                \
        QVERIFY2(wrong_.isEmpty(), qPrintable(wrong_));                                                                \
    } while (false)

namespace pixels {

inline QString at(int x, int y)
{
    return QString("(%1, %2)").arg(x).arg(y);
}
inline QString at(QPoint p)
{
    return at(p.x(), p.y());
}

// The smallest box holding every pixel of colour c inside `window`.
inline QRect boundsOf(const QImage &image, QRgb c, const QRect &window)
{
    QRect box;
    const QRect w = window & image.rect();
    for (int y = w.top(); y <= w.bottom(); ++y)
        for (int x = w.left(); x <= w.right(); ++x)
            if (image.pixel(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The smallest box holding every pixel that is not `background`.
inline QRect extentOf(const QImage &image, QRgb background = white)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Somewhere in `window` a side x side square of colour c.
inline bool solidSquare(const QImage &image, QRgb c, const QRect &window, int side)
{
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

inline double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    if (len2 == 0)
        return QLineF(p, a).length();
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    return QLineF(p, a + t * ab).length();
}

inline bool inAny(const QList<QRect> &areas, int x, int y)
{
    return std::any_of(areas.begin(), areas.end(), [&](const QRect &r) { return r.contains(x, y); });
}

// Every pixel of colour c is one for which `allowed` holds.
inline QString onlyWhere(const QImage &image, QRgb c, const std::function<bool(QPoint)> &allowed)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == c && !allowed(QPoint(x, y)))
                return QString("colour %1 out of place at %2").arg(c, 8, 16, QLatin1Char('0')).arg(at(x, y));
    return {};
}

// Every pixel of colour c lies in one of the areas.
inline QString onlyWithin(const QImage &image, QRgb c, const QList<QRect> &areas)
{
    return onlyWhere(image, c, [&](QPoint p) { return inAny(areas, p.x(), p.y()); });
}

// p lies within `reach` of one of the segments.
inline bool nearAny(QPointF p, const QList<QLineF> &segments, double reach)
{
    return std::any_of(segments.begin(), segments.end(),
                       [&](const QLineF &s) { return distanceToSegment(p, s.p1(), s.p2()) <= reach; });
}

// Every pixel of the image is one of these colours.
inline QString onlyColours(const QImage &image, const QSet<QRgb> &allowed)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!allowed.contains(image.pixel(x, y)))
                return QString("colour %1 at %2").arg(image.pixel(x, y), 8, 16, QLatin1Char('0')).arg(at(x, y));
    return {};
}

// A ringed marker: the pixels `inked` in colour c, near-black on every pixel beside
// them (not diagonal), and neither colour elsewhere in the box one pixel around.
inline QString ringedMarker(const QImage &image, const QList<QPoint> &inked, QRgb c)
{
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
            if (got == c
                || (got == nearBlack && std::abs(x - box.center().x()) <= 2 && std::abs(y - box.center().y()) <= 2
                    && !rim.contains(p)))
                return "stray marker pixel at " + at(p);
        }
    return {};
}

// The pixels of a rectangle.
inline QList<QPoint> cells(const QRect &r)
{
    QList<QPoint> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out << QPoint(x, y);
    return out;
}

// A disc: the box in colour c but for its four corners, and c nowhere on the
// ring of pixels around the box or on the corners.
inline QString disc(const QImage &image, const QRect &box, QRgb c)
{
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
inline QString boxedMarker(const QImage &image, QPoint topLeft, QRgb c)
{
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
// `width` pixels for a wide line). Steps within `skip` of either end are not
// checked (markers cover them).
inline QString straightLine(const QImage &image, QPoint first, QPoint last, QRgb c, double width = 0.5, int skip = 0)
{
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
                              const QList<QRect> &covered = {})
{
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
                               const QList<QLineF> &others, int x0, int x1)
{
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
inline QList<QPoint> runsOf(const QList<int> &values)
{
    QList<QPoint> runs;
    for (int v : values) {
        if (!runs.isEmpty() && runs.last().y() == v - 1)
            runs.last().setY(v);
        else
            runs << QPoint(v, v);
    }
    return runs;
}

// The box of the given size centred on a point (on a half where the size is even).
inline QRect boxAt(QPointF centre, QSize size)
{
    return QRect(int(std::lround(centre.x() - (size.width() - 1) / 2.0)),
                 int(std::lround(centre.y() - (size.height() - 1) / 2.0)), size.width(), size.height());
}

// The middle of a box, on a half where its size is even.
inline QPointF middleOf(const QRect &r)
{
    return QPointF((r.left() + r.right()) / 2.0, (r.top() + r.bottom()) / 2.0);
}

// The smallest box holding all the points.
inline QRect boxOf(const QList<QPoint> &points)
{
    QRect box;
    for (const QPoint &p : points)
        box |= QRect(p, QSize(1, 1));
    return box;
}

inline QString spanText(const QRect &r)
{
    return QString("%1..%2, %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

// A figure's canvas is white at its four corners.
inline QString whiteCorners(const QImage &image)
{
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (const QPoint &p : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        if (!image.valid(p) || image.pixel(p) != white)
            return "corner not white at " + at(p);
    return {};
}

// Nothing but `background` lies outside `bounds`.
inline QString drawnInside(const QImage &image, const QRect &bounds, QRgb background = white)
{
    const QRect drawn = extentOf(image, background);
    return bounds.contains(drawn) ? QString() : "drawn " + spanText(drawn);
}

// The pixels of colour c within three pixels of `core`, row by row.
inline QList<QPoint> inkedNear(const QImage &image, const QRect &core, QRgb c)
{
    QList<QPoint> found;
    for (const QPoint &p : cells(core.adjusted(-3, -3, 3, 3)))
        if (image.valid(p) && image.pixel(p) == c)
            found << p;
    return found;
}

// A ringed marker of colour c on the point `centre`: within three pixels of it c
// lies on `inked` and nowhere else, ringed as ringedMarker has it, and the ring's
// box is `overall` in size and centred on the point.
inline QString markerOn(const QImage &image, QPointF centre, const QList<QPoint> &inked, QRgb c, QSize overall)
{
    const QRect core = boxOf(inked);
    for (const QPoint &p : inkedNear(image, core, c))
        if (!inked.contains(p))
            return "stray marker pixel at " + at(p);
    QString ringed = ringedMarker(image, inked, c);
    if (!ringed.isEmpty())
        return ringed;
    const QRect ring = boundsOf(image, nearBlack, core.adjusted(-2, -2, 2, 2));
    if (ring.size() != overall)
        return QString("ring %1 x %2").arg(ring.width()).arg(ring.height());
    if (middleOf(ring) != centre)
        return QString("ring centred on (%1, %2)").arg(middleOf(ring).x()).arg(middleOf(ring).y());
    return {};
}

// A named point of a figure, the red core of its marker and the box of its letter.
struct MarkedPoint {
    char name;
    QPointF centre;
    QRect core;
    QRect letter;
    // The marker with its ring.
    QRect markerBox() const { return core.adjusted(-1, -1, 1, 1); }
};

// The point with a core of the given size centred on it.
inline MarkedPoint markedAt(char name, QPointF centre, QSize core, const QRect &letter)
{
    return {name, centre, boxAt(centre, core), letter};
}

inline const MarkedPoint &pointNamed(const QList<MarkedPoint> &points, char name)
{
    for (const MarkedPoint &p : points)
        if (p.name == name)
            return p;
    return points.first();
}

// The segment between two points' centres: "DA" from D to A.
inline QLineF edgeOf(const QList<MarkedPoint> &points, const char *ends)
{
    return QLineF(pointNamed(points, ends[0]).centre, pointNamed(points, ends[1]).centre);
}

inline QList<QRect> markerBoxesOf(const QList<MarkedPoint> &points)
{
    QList<QRect> boxes;
    for (const MarkedPoint &p : points)
        boxes << p.markerBox();
    return boxes;
}

inline QList<QRect> coresOf(const QList<MarkedPoint> &points)
{
    QList<QRect> cores;
    for (const MarkedPoint &p : points)
        cores << p.core;
    return cores;
}

inline QList<QRect> lettersOf(const QList<MarkedPoint> &points)
{
    QList<QRect> boxes;
    for (const MarkedPoint &p : points)
        boxes << p.letter;
    return boxes;
}

// A vertex of the tetrahedron drawn in the task figure and the first test's
// questions: the point its marker is centred on, the marker's red pixels, and the
// box of its letter.
struct TetrahedronVertex {
    char name;
    QPointF centre;
    QList<QPoint> inked;
    QRect letter;
    // The marker with its ring.
    QRect markerBox() const { return boxOf(inked).adjusted(-1, -1, 1, 1); }
};

// D, A, B and C, moved by `offset`; A's red square has one pixel more, above its
// right half.
inline QList<TetrahedronVertex> tetrahedronVertices(QPoint offset = {})
{
    QList<TetrahedronVertex> vertices = {
        {'D', {80.5, 26.5}, cells(area(80, 26, 81, 27)), QRect(89, 13, 11, 12)},
        {'A', {14.5, 142}, QList<QPoint>{QPoint(15, 141)} + cells(area(14, 142, 15, 143)), QRect(9, 150, 11, 12)},
        {'B', {80.5, 196.5}, cells(area(80, 196, 81, 197)), QRect(89, 204, 10, 12)},
        {'C', {189.5, 197.5}, cells(area(189, 197, 190, 198)), QRect(198, 205, 11, 12)},
    };
    for (TetrahedronVertex &v : vertices) {
        v.centre += offset;
        for (QPoint &p : v.inked)
            p += offset;
        v.letter.translate(offset);
    }
    return vertices;
}

inline TetrahedronVertex tetrahedronVertex(char name, QPoint offset = {})
{
    const QList<TetrahedronVertex> vertices = tetrahedronVertices(offset);
    for (const TetrahedronVertex &v : vertices)
        if (v.name == name)
            return v;
    return vertices.first();
}

// A table with a row for each of the tetrahedron's vertices: its name in "vertex",
// and in "offset" how far the tetrahedron is moved.
inline void tetrahedronVertexRows(QPoint offset = {})
{
    QTest::addColumn<char>("vertex");
    QTest::addColumn<QPoint>("offset");
    for (const TetrahedronVertex &v : tetrahedronVertices())
        QTest::newRow(QByteArray(1, v.name).constData()) << v.name << offset;
}

// The tetrahedron's marker at a vertex: red in a near-black ring open at the corners.
inline QString tetrahedronMarker(const QImage &image, char name, QPoint offset = {})
{
    const TetrahedronVertex v = tetrahedronVertex(name, offset);
    return markerOn(image, v.centre, v.inked, red, v.markerBox().size());
}

// The marker of the current row of tetrahedronVertexRows.
inline QString tetrahedronMarkerOfRow(const QImage &image)
{
    QFETCH(char, vertex);
    QFETCH(QPoint, offset);
    return tetrahedronMarker(image, vertex, offset);
}

inline QList<QRect> tetrahedronMarkerBoxes()
{
    QList<QRect> boxes;
    for (const TetrahedronVertex &v : tetrahedronVertices())
        boxes << v.markerBox();
    return boxes;
}

inline QList<QRect> tetrahedronLetterBoxes()
{
    QList<QRect> boxes;
    for (const TetrahedronVertex &v : tetrahedronVertices())
        boxes << v.letter;
    return boxes;
}

// The ink of colour c within `margin` of `box` spans just the box: a letter filling
// it. Pixels outside the box for which `ignore` holds (other marks) are passed over.
inline QString inkSpans(const QImage &image, QRgb c, const QRect &box, int margin,
                        const std::function<bool(QPoint)> &ignore = {})
{
    QRect ink;
    for (const QPoint &p : cells(box.adjusted(-margin, -margin, margin, margin) & image.rect()))
        if (image.pixel(p) == c && (box.contains(p) || !(ignore && ignore(p))))
            ink |= QRect(p, QSize(1, 1));
    return ink == box ? QString() : "ink spans " + spanText(ink);
}

// Strokes of colour c in `box` are `width` pixels thick: a solid square of that
// side fits in them somewhere, and no square of side width + 2 does.
inline QString strokesOf(const QImage &image, QRgb c, const QRect &box, int width)
{
    if (!solidSquare(image, c, box, width))
        return QString("no stroke %1 pixels thick").arg(width);
    if (solidSquare(image, c, box, width + 2))
        return QString("a %1 x %1 blot").arg(width + 2);
    return {};
}

// A bold letter filling its box: inkSpans, and strokes 3 pixels thick.
inline QString boldLetter(const QImage &image, QRgb c, const QRect &box, int margin)
{
    const QString wrong = inkSpans(image, c, box, margin);
    return wrong.isEmpty() ? strokesOf(image, c, box, 3) : wrong;
}

// The ink leans forward: over the box's top `rows` rows it lies further right, on
// average, than over its bottom `rows` rows.
inline QString leansForward(const QImage &image, QRgb c, const QRect &box, int rows)
{
    auto meanX = [&](int y0, int y1) {
        double sum = 0;
        int n = 0;
        for (const QPoint &p : cells(QRect(QPoint(box.left(), y0), QPoint(box.right(), y1))))
            if (image.pixel(p) == c) {
                sum += p.x();
                ++n;
            }
        return sum / n;
    };
    const double top = meanX(box.top(), box.top() + rows - 1);
    const double bottom = meanX(box.bottom() - rows + 1, box.bottom());
    return top > bottom ? QString() : QString("upright: mean x %1 at the top, %2 at the bottom").arg(top).arg(bottom);
}

// A bar along the row `bar`: c from end to end, and nothing of c in the two pixels
// beyond either end.
inline QString solidBar(const QImage &image, const QRect &bar, QRgb c)
{
    const QRect ink = boundsOf(image, c, bar.adjusted(-2, 0, 2, 0));
    if (ink != bar)
        return "ink spans " + spanText(ink);
    for (const QPoint &p : cells(bar))
        if (image.pixel(p) != c)
            return "gap at " + at(p);
    return {};
}

// How many pixels of colour c run through p along `step` (0 when p is not c).
inline int inkRun(const QImage &image, QPoint p, QPoint step, QRgb c = black)
{
    if (image.pixel(p) != c)
        return 0;
    int n = 1;
    for (QPoint q = p + step; image.valid(q) && image.pixel(q) == c; q += step)
        ++n;
    for (QPoint q = p - step; image.valid(q) && image.pixel(q) == c; q -= step)
        ++n;
    return n;
}

// A stroke through p, `least` to `most` pixels thick measured along `across`.
inline QString strokeAcross(const QImage &image, QPoint p, QPoint across, int least, int most, QRgb c = black)
{
    const int n = inkRun(image, p, across, c);
    return n >= least && n <= most ? QString() : QString("%1 thick at %2").arg(n).arg(at(p));
}

// Column x is c from row y0 to y1 without a gap, but where `letter` (near-black)
// lies over it: then the letter covers some of those rows, not all its height.
inline QString unbrokenColumn(const QImage &image, int x, int y0, int y1, QRgb c, const QRect &letter = {})
{
    int covered = 0;
    for (int y = y0; y <= y1; ++y) {
        const QRgb got = image.pixel(x, y);
        if (got == nearBlack && letter.contains(x, y))
            ++covered;
        else if (got != c)
            return "gap at " + at(x, y);
    }
    if (!letter.isNull() && (covered == 0 || covered >= letter.height()))
        return QString("the letter covers %1 rows").arg(covered);
    return {};
}

// Nothing of colour c in column x from row y0 to y1, but within `reach` rows of
// where one of `crossing` passes the column.
inline QString clearColumn(const QImage &image, int x, int y0, int y1, QRgb c, const QList<QLineF> &crossing = {},
                           double reach = 1.5)
{
    for (int y = y0; y <= y1; ++y) {
        const bool crossed = std::any_of(crossing.begin(), crossing.end(), [&](const QLineF &l) {
            return std::abs(y - (l.y1() + (x - l.x1()) * l.dy() / l.dx())) <= reach;
        });
        if (!crossed && image.pixel(x, y) == c)
            return "drawn at " + at(x, y);
    }
    return {};
}

// A nearly flat line from column x0 to x1 that keeps to row y up to column
// `lastOnRow` and to row y + 1 after it: c on its row, white on the other; white
// also in the row above while on row y, and in the row below both throughout.
inline QString steppedRow(const QImage &image, int x0, int x1, int y, int lastOnRow, QRgb c)
{
    for (int x = x0; x <= x1; ++x) {
        const bool upper = x <= lastOnRow;
        if (image.pixel(x, y) != (upper ? c : white))
            return "wrong at " + at(x, y);
        if (image.pixel(x, y + 1) != (upper ? white : c))
            return "wrong at " + at(x, y + 1);
        if (upper && image.pixel(x, y - 1) != white)
            return "not white at " + at(x, y - 1);
        if (image.pixel(x, y + 2) != white)
            return "not white at " + at(x, y + 2);
    }
    return {};
}

// Whether column x is drawn in a dash pattern that runs from column `first` to
// `last`, `on` columns drawn and then `off` left out.
inline bool dashAt(int x, int first, int last, int on = 3, int off = 3)
{
    return x >= first && x <= last && (x - first) % (on + off) < on;
}

// A dashed line read off column by column from x0 to x1: where `drawn` holds, c
// on the line's pixel (on a tie between two rows, either); elsewhere nothing of c
// within a row of it.
inline QString dashedOnLine(const QImage &image, const QLineF &line, int x0, int x1, QRgb c,
                            const std::function<bool(int)> &drawn)
{
    for (int x = x0; x <= x1; ++x) {
        const double fy = line.y1() + (x - line.x1()) * line.dy() / line.dx();
        const int y = int(std::lround(fy));
        if (drawn(x)) {
            const bool tie = std::abs(fy - std::floor(fy) - 0.5) < 1e-9;
            if (image.pixel(x, y) != c && !(tie && image.pixel(x, y - 1) == c))
                return QString("column %1 not drawn").arg(x);
        } else {
            for (int yy = y - 1; yy <= y + 1; ++yy)
                if (image.pixel(x, yy) == c)
                    return QString("column %1 drawn").arg(x);
        }
    }
    return {};
}

// The dashes a dashed edge shows: how many, the columns of the first and of the
// last (which may be cut short), and the pattern: `on` columns drawn, `off` left out.
struct DashFacts {
    int count;
    QPoint first;
    QPoint last;
    int on;
    int off;
};

// A dashed edge of colour c read off column by column from x0 to x1, pixels nearer
// one of `others` counting as that edge's: just the columns of `dashes`. In the
// column `crossed`, where an upright edge crosses it, the crossing hides the dash:
// it counts as drawn when both neighbouring columns are.
inline QString dashedEdge(const QImage &image, const QLineF &edge, const QList<QLineF> &others, int x0, int x1,
                          int crossed, QRgb c, const DashFacts &dashes)
{
    QList<int> columns = columnsAlong(image, edge, c, 1.0, others, x0, x1);
    if (!(columns.contains(crossed - 1) && columns.contains(crossed + 1)))
        columns.removeAll(crossed);
    const QList<QPoint> runs = runsOf(columns);
    if (runs.size() != dashes.count)
        return QString("%1 dashes").arg(runs.size());
    if (runs.first() != dashes.first)
        return QString("first dash over x %1-%2").arg(runs.first().x()).arg(runs.first().y());
    if (runs.last() != dashes.last)
        return QString("last dash over x %1-%2").arg(runs.last().x()).arg(runs.last().y());
    for (int x = x0; x <= x1; ++x) {
        if (x == crossed)
            continue;
        const bool drawn = dashAt(x, dashes.first.x(), dashes.last.y(), dashes.on, dashes.off);
        if (columns.contains(x) != drawn)
            return QString(drawn ? "column %1 not drawn" : "column %1 drawn").arg(x);
    }
    return {};
}

// A tetrahedron drawn from marker centre to marker centre, as the figures state it:
// its marked points (D, A, B and C among them), the column of the upright DB and
// the letter drawn over DB (another point's), and the dashes of the hidden AC.
struct CentredTetrahedron {
    QList<MarkedPoint> points;
    int dbColumn;
    QRect overDB;
    DashFacts acDashes;

    QLineF edge(const char *ends) const { return edgeOf(points, ends); }
    QRect markerBox(char name) const { return pointNamed(points, name).markerBox(); }
};

// A solid edge of colour c from marker centre to marker centre without a gap,
// within a pixel of the straight line; under the markers and the letter over DB
// it may be hidden.
inline QString solidEdge(const QImage &image, const CentredTetrahedron &t, const char *ends, QRgb c)
{
    const QLineF line = t.edge(ends);
    return followsSegment(image, line.p1(), line.p2(), c, 1.0, markerBoxesOf(t.points) << t.overDB);
}

// DB: its column of colour c from D's marker to B's, unbroken but where the letter
// lies over it; beside it nothing of c but where AC crosses it or, near the ends,
// other edges meet it.
inline QString uprightDB(const QImage &image, const CentredTetrahedron &t, QRgb c)
{
    const int top = t.markerBox('D').bottom() + 1;
    const int bottom = t.markerBox('B').top() - 1;
    QString wrong = unbrokenColumn(image, t.dbColumn, top, bottom, c, t.overDB);
    for (int x : {t.dbColumn - 1, t.dbColumn + 1})
        if (wrong.isEmpty())
            wrong = clearColumn(image, x, top + 3, bottom - 3, c, {t.edge("AC")});
    return wrong;
}

// AC: the stated dashes of colour c between the markers of A and C; pixels nearer
// another edge are that edge's, and DB, upright, shows only in its own column.
inline QString dashedAC(const QImage &image, const CentredTetrahedron &t, QRgb c)
{
    const QList<QLineF> others = {t.edge("DA"), t.edge("DC"), t.edge("AB"), t.edge("BC")};
    return dashedEdge(image, t.edge("AC"), others, t.markerBox('A').right() + 1, t.markerBox('C').left() - 1,
                      t.dbColumn, c, t.acDashes);
}

// Colour c lies only within a pixel of the six edges.
inline QString onlyOnEdges(const QImage &image, const CentredTetrahedron &t, QRgb c)
{
    QList<QLineF> edges;
    for (const char *ends : {"DA", "DC", "AB", "BC", "DB", "AC"})
        edges << t.edge(ends);
    return onlyWhere(image, c, [&](QPoint p) { return nearAny(p, edges, 1.0); });
}

}
