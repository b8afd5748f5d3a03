#include "resources/pictures.h"
#include "tests/resources/figurefacts.h"

#include <QLine>
#include <QLineF>
#include <QTest>

#include <cmath>
#include <cstdlib>

using tetrasec::resources::question5Figure;
using tetrasec::resources::taskFigure;

using namespace pixels;

namespace {

// The w x h box centred on a point (a half: an even size).
QRect boxAt(QPointF centre, QSize size) {
    return QRect(int(std::lround(centre.x() - (size.width() - 1) / 2.0)),
                 int(std::lround(centre.y() - (size.height() - 1) / 2.0)), size.width(), size.height());
}
QPointF middle(const QRect &r) { return QPointF((r.left() + r.right()) / 2.0, (r.top() + r.bottom()) / 2.0); }

const QPointF centreD(80.5, 26.5);
const QPointF centreA(14.5, 142);
const QPointF centreB(80.5, 196.5);
const QPointF centreC(189.5, 197.5);

// The dots of X, Z and Y, and their letters.
const QRect dotX = boxAt({55.5, 118.5}, {4, 4});
const QRect dotZ = boxAt({91.5, 133.5}, {4, 4});
const QRect dotY = boxAt({160, 151.5}, {5, 4});
const QRect letterX(38, 116, 15, 21);
const QRect letterZ(89, 114, 16, 17);
const QRect letterY(169, 127, 18, 28);

// What the task figure has besides its tetrahedron: the points N, K, M and their letters.
const QList<QRect> taskPoints = {QRect(51, 113, 4, 4),  QRect(97, 90, 4, 4),   QRect(105, 184, 4, 4),
                                 QRect(58, 102, 10, 20), QRect(97, 98, 11, 19), QRect(115, 178, 14, 17)};

// The pixels of the straight line from a to b, one per step of the longer axis.
QList<QPoint> alongLine(QPoint a, QPoint b) {
    const QPoint d = b - a;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    QList<QPoint> out;
    for (int s = 0; s <= steps; ++s)
        out << QPoint(int(std::lround(a.x() + double(s) * d.x() / steps)),
                      int(std::lround(a.y() + double(s) * d.y() / steps)));
    return out;
}

// The run of ink through p across a stroke: along x for a steep stroke, along y for a flat one.
int thickness(const QImage &image, QPoint p, bool steep) {
    const QPoint step = steep ? QPoint(1, 0) : QPoint(0, 1);
    if (image.pixel(p) != black)
        return 0;
    int n = 1;
    for (QPoint q = p + step; image.pixel(q) == black; q += step)
        ++n;
    for (QPoint q = p - step; image.pixel(q) == black; q -= step)
        ++n;
    return n;
}

}

class TestQuestion5Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = question5Figure();
        QCOMPARE(image.size(), QSize(528, 233));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(question5Figure().cacheKey(), image.cacheKey());
        QCOMPARE(image.pixel(0, 0), white);
        QCOMPARE(image.pixel(527, 232), white);
    }

    void drawnWithin_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("stated extent") << area(9, 13, 208, 216);
        QTest::newRow("part the picture box shows") << area(0, 0, 220, 228);
    }

    // Nothing drawn lies outside; the rest of the wide canvas is white.
    void drawnWithin() {
        QFETCH(QRect, bounds);
        const QRect drawn = extentOf(question5Figure());
        QVERIFY2(bounds.contains(drawn), qPrintable(QString("drawn %1..%2, %3..%4")
                                                        .arg(drawn.left())
                                                        .arg(drawn.right())
                                                        .arg(drawn.top())
                                                        .arg(drawn.bottom())));
    }

    void colours() {
        const QString wrong =
            onlyColours(question5Figure(), {white, navy, red, nearBlack, black, 0xFF080808, 0xFF0C0C0C});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Pixel for pixel the task figure's tetrahedron: the two agree everywhere but
    // at the points and letters that either has of its own, and where the task
    // figure has its points this one shows only the tetrahedron.
    void tetrahedronOfTheTaskFigure() {
        const QImage image = question5Figure();
        const QImage task = taskFigure();
        const QList<QRect> own = {dotX, dotZ, dotY, letterX, letterZ, letterY};
        for (const QPoint &p : cells(task.rect())) {
            if (inAny(own, p.x(), p.y()))
                continue;
            if (inAny(taskPoints, p.x(), p.y()))
                QVERIFY2(image.pixel(p) == white || image.pixel(p) == navy, qPrintable(at(p)));
            else
                QVERIFY2(image.pixel(p) == task.pixel(p), qPrintable(at(p)));
        }
    }

    void vertexMarkers_data() {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QRect>("core");
        QTest::addColumn<int>("count");
        QTest::newRow("D") << centreD << boxAt(centreD, {2, 2}) << 4;
        QTest::newRow("A, one red pixel more") << centreA << boxAt(centreA, {2, 3}) << 5;
        QTest::newRow("B") << centreB << boxAt(centreB, {2, 2}) << 4;
        QTest::newRow("C") << centreC << boxAt(centreC, {2, 2}) << 4;
    }

    // A red square of 2 x 2 (A's with a pixel more) in a near-black ring, centred on
    // the vertex.
    void vertexMarkers() {
        QFETCH(QPointF, centre);
        QFETCH(QRect, core);
        QFETCH(int, count);
        const QImage image = question5Figure();
        QList<QPoint> inked;
        for (const QPoint &p : cells(core.adjusted(-3, -3, 3, 3)))
            if (image.pixel(p) == red)
                inked << p;
        QCOMPARE(boundsOf(image, red, core.adjusted(-3, -3, 3, 3)), core);
        QCOMPARE(inked.size(), count);
        QVERIFY(solidSquare(image, red, core, 2));
        const QString wrong = ringedMarker(image, inked, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const QRect ring = boundsOf(image, nearBlack, core.adjusted(-2, -2, 2, 2));
        QCOMPARE(ring.width(), 4);
        QCOMPARE(middle(ring), centre);
    }

    void pointDots_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X") << dotX;
        QTest::newRow("Z") << dotZ;
        QTest::newRow("Y, wider") << dotY;
    }

    // Red without corners, no ring.
    void pointDots() {
        QFETCH(QRect, box);
        const QImage image = question5Figure();
        const QString wrong = disc(image, box, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(boundsOf(image, nearBlack, box.adjusted(-2, -2, 2, 2)), QRect());
    }

    // Y lies on DC: the edge runs into its dot from above and on from below it.
    void pointYOnDC() {
        const QImage image = question5Figure();
        const QString wrong = followsSegment(image, centreD, centreC, navy, 1.0,
                                             {boxAt(centreD, {4, 4}), boxAt(centreC, {4, 4}), dotY});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(boundsOf(image, navy, QRect(dotY.left(), dotY.top() - 1, dotY.width(), 1)).isValid());
        QVERIFY(boundsOf(image, navy, QRect(dotY.left(), dotY.bottom() + 1, dotY.width(), 1)).isValid());
    }

    void letters_data() {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRect>("box");
        QTest::newRow("D") << nearBlack << QRect(89, 13, 11, 12);
        QTest::newRow("A") << nearBlack << QRect(9, 150, 11, 12);
        QTest::newRow("B") << nearBlack << QRect(89, 204, 10, 12);
        QTest::newRow("C") << nearBlack << QRect(198, 205, 11, 12);
        QTest::newRow("X") << black << letterX;
        QTest::newRow("Z") << black << letterZ;
        QTest::newRow("Y") << black << letterY;
    }

    // Each letter fills its box; bold, with no blot.
    void letters() {
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        const QImage image = question5Figure();
        QCOMPARE(boundsOf(image, colour, box.adjusted(-4, -4, 4, 4)), box);
        QVERIFY(solidSquare(image, colour, box, 3));
        QVERIFY(!solidSquare(image, colour, box, 5));
    }

    void handLetters_data() {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QList<QLine>>("strokes");
        QTest::newRow("X") << letterX << QList<QLine>{QLine(43, 116, 48, 136), QLine(52, 117, 38, 134)};
        QTest::newRow("Z") << letterZ
                           << QList<QLine>{QLine(91, 115, 104, 117), QLine(103, 118, 89, 127),
                                           QLine(89, 128, 101, 129)};
        QTest::newRow("Y") << letterY
                           << QList<QLine>{QLine(170, 127, 179, 141), QLine(185, 129, 178, 141),
                                           QLine(178, 142, 170, 154)};
    }

    // Black and white only (not anti-aliased); ink all along each stroke, 3 to 4
    // pixels thick across it away from the other strokes.
    void handLetters() {
        QFETCH(QRect, box);
        QFETCH(QList<QLine>, strokes);
        const QImage image = question5Figure();
        for (const QPoint &p : cells(box))
            QVERIFY2(image.pixel(p) == black || image.pixel(p) == white, qPrintable(at(p)));
        for (const QLine &stroke : strokes) {
            const QList<QPoint> path = alongLine(stroke.p1(), stroke.p2());
            for (const QPoint &p : path)
                QVERIFY2(image.pixel(p) == black, qPrintable(at(p)));
            const bool steep = std::abs(stroke.dy()) > std::abs(stroke.dx());
            int measured = 0;
            for (qsizetype i = 2; i + 2 < path.size(); ++i) {
                const QPoint p = path[i];
                bool apart = true;
                for (const QLine &other : strokes)
                    if (other != stroke)
                        apart = apart && distanceToSegment(p, other.p1(), other.p2()) > 4.5;
                if (!apart)
                    continue;
                const int t = thickness(image, p, steep);
                QVERIFY2(t >= 3 && t <= 4, qPrintable(QString("%1 thick at %2").arg(t).arg(at(p))));
                ++measured;
            }
            QVERIFY(measured > 0);
        }
    }

    // DB is the column x 81, unbroken from D's marker to B's, also where AC crosses it.
    void edgeDB() {
        const QImage image = question5Figure();
        const int top = boxAt(centreD, {4, 4}).bottom() + 1;
        const int bottom = boxAt(centreB, {4, 4}).top() - 1;
        for (int y = top; y <= bottom; ++y)
            QVERIFY2(image.pixel(81, y) == navy, qPrintable(at(81, y)));
        for (int y = top + 3; y <= bottom - 3; ++y)
            QVERIFY2(image.pixel(80, y) != navy, qPrintable(at(80, y)));
    }

    // AC is dashed, 3 columns drawn and 3 left out, 28 dashes from x 21-23 to
    // x 183-185, between A's marker and C's.
    void edgeAC() {
        const QImage image = question5Figure();
        // Pixels nearer another edge are that edge's; DB, upright, shows only in its own column.
        const QList<QLineF> others = {QLineF(centreD, centreA), QLineF(centreD, centreC), QLineF(centreA, centreB),
                                      QLineF(centreB, centreC)};
        // From the column past the task figure's single pixel next to A.
        const int x0 = 18;
        const int x1 = boxAt(centreC, {4, 4}).left() - 1;
        QList<int> columns = columnsAlong(image, QLineF(centreA, centreC), navy, 1.0, others, x0, x1);
        // In DB's column the crossing hides the dash: count it as drawn when both neighbours are.
        if (!(columns.contains(80) && columns.contains(82)))
            columns.removeAll(81);
        const QList<QPoint> dashes = runsOf(columns);
        QCOMPARE(dashes.size(), 28);
        QCOMPARE(dashes.first(), QPoint(21, 23));
        QCOMPARE(dashes.last(), QPoint(183, 185));
        for (int x = x0; x <= x1; ++x) {
            if (x == 81)
                continue;
            const bool drawn = x >= 21 && x <= 185 && (x - 21) % 6 < 3;
            QVERIFY2(columns.contains(x) == drawn, qPrintable(QString("column %1").arg(x)));
        }
    }

    // Red only in the markers and dots, black only in the letters X, Z and Y.
    void nothingElse() {
        const QImage image = question5Figure();
        const QList<QRect> markers = {boxAt(centreD, {4, 4}), boxAt(centreA, {4, 5}), boxAt(centreB, {4, 4}),
                                      boxAt(centreC, {4, 4})};
        QString wrong = onlyWithin(image, red, QList<QRect>(markers) << dotX << dotZ << dotY);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = onlyWithin(image, black, {letterX, letterZ, letterY});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_GUILESS_MAIN(TestQuestion5Figure)
#include "tst_question5figure.moc"
