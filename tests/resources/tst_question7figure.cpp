#include "resources/pictures.h"
#include "tests/resources/figurefacts.h"

#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>

using tetrasec::resources::question7Figure;

using namespace pixels;

namespace {

// The w x h box centred on a point (a half: an even size).
QRect boxAt(QPointF centre, QSize size) {
    return QRect(int(std::lround(centre.x() - (size.width() - 1) / 2.0)),
                 int(std::lround(centre.y() - (size.height() - 1) / 2.0)), size.width(), size.height());
}
QPointF middle(const QRect &r) { return QPointF((r.left() + r.right()) / 2.0, (r.top() + r.bottom()) / 2.0); }

// The red of a marker: a 2 x 2 square; a plus of five pixels; or, where the centre
// falls on a row, a 2 x 2 square with one pixel more above or below it.
enum Core { Square, Plus, SquareOnRow };

QSize coreSize(Core core) {
    switch (core) {
    case Square:
        return QSize(2, 2);
    case Plus:
        return QSize(3, 3);
    case SquareOnRow:
        return QSize(2, 3);
    }
    return {};
}

struct Point {
    char name;
    QPointF centre;
    Core core;
};
const Point points[] = {
    {'D', {74.5, 25.5}, Square}, {'M', {58.5, 83.5}, Square}, {'A', {13.5, 131.5}, Square},
    {'N', {114, 147}, Plus},     {'B', {74.5, 182}, SquareOnRow}, {'C', {176, 183}, Plus},
};
const Point &point(char name) {
    for (const Point &p : points)
        if (p.name == name)
            return p;
    return points[0];
}
QPointF centre(char name) { return point(name).centre; }
QRect coreBox(const Point &p) { return boxAt(p.centre, coreSize(p.core)); }
// The marker with its ring.
QRect markerBox(char name) { return coreBox(point(name)).adjusted(-1, -1, 1, 1); }

const QList<QRect> letterBoxes = {QRect(83, 13, 10, 11),  QRect(66, 90, 13, 11),  QRect(8, 139, 10, 11),
                                  QRect(122, 154, 10, 11), QRect(83, 189, 10, 11), QRect(184, 190, 10, 11)};
const QRect letterM(66, 90, 13, 11);

QList<QRect> markerBoxes() {
    QList<QRect> boxes;
    for (const Point &p : points)
        boxes << markerBox(p.name);
    return boxes;
}

QLineF edge(const char *name) { return QLineF(centre(name[0]), centre(name[1])); }
const char *const edgeNames[] = {"DA", "DC", "AB", "BC", "DB", "AC"};

const int dbColumn = 75;

}

class TestQuestion7Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = question7Figure();
        QCOMPARE(image.size(), QSize(206, 215));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(question7Figure().cacheKey(), image.cacheKey());
        QCOMPARE(image.pixel(0, 0), white);
        QCOMPARE(image.pixel(205, 214), white);
    }

    void drawnWithin_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("stated extent") << area(8, 13, 193, 200);
        QTest::newRow("part the picture box shows") << area(0, 0, 204, 212);
    }

    // Nothing drawn lies outside; the rest is white.
    void drawnWithin() {
        QFETCH(QRect, bounds);
        const QRect drawn = extentOf(question7Figure());
        QVERIFY2(bounds.contains(drawn), qPrintable(QString("drawn %1..%2, %3..%4")
                                                        .arg(drawn.left())
                                                        .arg(drawn.right())
                                                        .arg(drawn.top())
                                                        .arg(drawn.bottom())));
    }

    void colours() {
        const QString wrong = onlyColours(question7Figure(), {white, navy, red, nearBlack, 0xFF080808, 0xFF0C0C0C});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void markers_data() {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<int>("core");
        QTest::addColumn<QSize>("overall");
        QTest::newRow("D") << centre('D') << int(Square) << QSize(4, 4);
        QTest::newRow("M") << centre('M') << int(Square) << QSize(4, 4);
        QTest::newRow("A") << centre('A') << int(Square) << QSize(4, 4);
        QTest::newRow("N, diamond") << centre('N') << int(Plus) << QSize(5, 5);
        QTest::newRow("B, centre on a row") << centre('B') << int(SquareOnRow) << QSize(4, 5);
        QTest::newRow("C, diamond") << centre('C') << int(Plus) << QSize(5, 5);
    }

    // The red centred on the point, a near-black ring on its sides (a diamond
    // round a plus), and nothing else of either colour about it.
    void markers() {
        QFETCH(QPointF, centre);
        QFETCH(int, core);
        QFETCH(QSize, overall);
        const QImage image = question7Figure();
        const QRect box = boxAt(centre, coreSize(Core(core)));
        QList<QPoint> inked;
        for (const QPoint &p : cells(box.adjusted(-3, -3, 3, 3)))
            if (image.pixel(p) == red)
                inked << p;
        QCOMPARE(boundsOf(image, red, box.adjusted(-3, -3, 3, 3)), box);
        switch (Core(core)) {
        case Square:
            QCOMPARE(inked, cells(box));
            break;
        case Plus: {
            const QPoint c = centre.toPoint();
            QList<QPoint> plus = {c + QPoint(0, -1), c + QPoint(-1, 0), c, c + QPoint(1, 0), c + QPoint(0, 1)};
            QCOMPARE(inked, plus);
            break;
        }
        case SquareOnRow:
            QCOMPARE(inked.size(), 5);
            QVERIFY(solidSquare(image, red, box, 2));
            break;
        }
        const QString wrong = ringedMarker(image, inked, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const QRect ring = boundsOf(image, nearBlack, box.adjusted(-2, -2, 2, 2));
        QCOMPARE(ring.size(), overall);
        QCOMPARE(middle(ring), centre);
    }

    void letters_data() {
        QTest::addColumn<QRect>("box");
        const char names[] = {'D', 'M', 'A', 'N', 'B', 'C'};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(QByteArray(1, names[i])) << letterBoxes[i];
    }

    // Each letter fills its box, is bold (a 3 x 3 square of ink, no 5 x 5 blot)
    // and leans forward.
    void letters() {
        QFETCH(QRect, box);
        const QImage image = question7Figure();
        QCOMPARE(boundsOf(image, nearBlack, box.adjusted(-3, -3, 3, 3)), box);
        QVERIFY(solidSquare(image, nearBlack, box, 3));
        QVERIFY(!solidSquare(image, nearBlack, box, 5));
        auto meanX = [&](int y0, int y1) {
            double sum = 0;
            int n = 0;
            for (const QPoint &p : cells(QRect(QPoint(box.left(), y0), QPoint(box.right(), y1))))
                if (image.pixel(p) == nearBlack) {
                    sum += p.x();
                    ++n;
                }
            return sum / n;
        };
        QVERIFY(meanX(box.top(), box.top() + 2) > meanX(box.bottom() - 2, box.bottom()));
    }

    void solidEdges_data() {
        QTest::addColumn<QLineF>("line");
        for (const char *name : {"DA", "DC", "AB", "BC", "DB"})
            QTest::newRow(name) << edge(name);
    }

    // Each solid edge runs from marker centre to marker centre without a gap, within
    // a pixel of the straight line; DB passes under the letter M.
    void solidEdges() {
        QFETCH(QLineF, line);
        const QString wrong =
            followsSegment(question7Figure(), line.p1(), line.p2(), navy, 1.0, markerBoxes() << letterM);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // DB is the column x 75 from D's marker to B's, unbroken but where the letter M
    // lies over it; beside it no navy but where other edges meet or cross it.
    void edgeDB() {
        const QImage image = question7Figure();
        const int top = markerBox('D').bottom() + 1;
        const int bottom = markerBox('B').top() - 1;
        int covered = 0;
        for (int y = top; y <= bottom; ++y) {
            const QRgb c = image.pixel(dbColumn, y);
            if (c == nearBlack && letterM.contains(dbColumn, y))
                ++covered;
            else
                QVERIFY2(c == navy, qPrintable(at(dbColumn, y)));
        }
        QVERIFY(covered > 0 && covered < letterM.height());
        const QLineF ac = edge("AC");
        for (int x : {dbColumn - 1, dbColumn + 1}) {
            const double acY = ac.y1() + (x - ac.x1()) * ac.dy() / ac.dx();
            for (int y = top + 3; y <= bottom - 3; ++y)
                if (std::abs(y - acY) > 1.5)
                    QVERIFY2(image.pixel(x, y) != navy, qPrintable(at(x, y)));
        }
    }

    // AC is dashed, 3 columns drawn and 3 left out, 26 dashes from x 20-22 to the
    // last, cut short, at x 170-171; nothing of it in the columns before C's marker.
    void edgeAC() {
        const QImage image = question7Figure();
        // Pixels nearer another edge are that edge's; DB, upright, shows only in its own column.
        const QList<QLineF> others = {edge("DA"), edge("DC"), edge("AB"), edge("BC")};
        const int x0 = markerBox('A').right() + 1;
        const int x1 = markerBox('C').left() - 1;
        QList<int> columns = columnsAlong(image, edge("AC"), navy, 1.0, others, x0, x1);
        // In DB's column the crossing hides the dash: count it as drawn when both neighbours are.
        if (!(columns.contains(dbColumn - 1) && columns.contains(dbColumn + 1)))
            columns.removeAll(dbColumn);
        const QList<QPoint> dashes = runsOf(columns);
        QCOMPARE(dashes.size(), 26);
        QCOMPARE(dashes.first(), QPoint(20, 22));
        QCOMPARE(dashes.last(), QPoint(170, 171));
        for (int x = x0; x <= x1; ++x) {
            if (x == dbColumn)
                continue;
            const bool drawn = x >= 20 && x <= 171 && (x - 20) % 6 < 3;
            QVERIFY2(columns.contains(x) == drawn, qPrintable(QString("column %1").arg(x)));
        }
    }

    // Red only in the markers' cores, near-black only in the markers and letters,
    // navy only along the six edges.
    void nothingElse() {
        const QImage image = question7Figure();
        QList<QRect> cores;
        for (const Point &p : points)
            cores << coreBox(p);
        QString wrong = onlyWithin(image, red, cores);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = onlyWithin(image, nearBlack, markerBoxes() << letterBoxes);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (const QPoint &p : cells(image.rect())) {
            if (image.pixel(p) != navy)
                continue;
            bool onEdge = false;
            for (const char *name : edgeNames)
                onEdge = onEdge || distanceToSegment(p, edge(name).p1(), edge(name).p2()) <= 1.0;
            QVERIFY2(onEdge, qPrintable(at(p)));
        }
    }
};

QTEST_GUILESS_MAIN(TestQuestion7Figure)
#include "tst_question7figure.moc"
