#include "resources/pictures.h"
#include "tests/resources/figurefacts.h"

#include <QLineF>
#include <QTest>

#include <cmath>

using tetrasec::resources::question6Figure;

using namespace pixels;

namespace {

// The red core of a marker, w x h pixels centred on its point (a half: an even size).
QRect coreAt(QPointF centre, QSize size) {
    return QRect(int(std::lround(centre.x() - (size.width() - 1) / 2.0)),
                 int(std::lround(centre.y() - (size.height() - 1) / 2.0)), size.width(), size.height());
}
QPointF middle(const QRect &r) { return QPointF((r.left() + r.right()) / 2.0, (r.top() + r.bottom()) / 2.0); }

const QSize bar(2, 1);
const QSize square(2, 2);

struct Point {
    char name;
    QPointF centre;
    QSize core;
};
const Point points[] = {
    {'D', {64.5, 22}, bar},       {'M', {38.5, 66}, bar},     {'N', {51.5, 103.5}, square},
    {'A', {11.5, 113.5}, square}, {'B', {64.5, 157.5}, square}, {'C', {151.5, 158}, bar},
};
const Point &point(char name) {
    for (const Point &p : points)
        if (p.name == name)
            return p;
    return points[0];
}
QPointF centre(char name) { return point(name).centre; }
// The marker with its ring.
QRect markerBox(char name) { return coreAt(point(name).centre, point(name).core).adjusted(-1, -1, 1, 1); }

const QList<QRect> letterBoxes = {QRect(70, 12, 9, 10),  QRect(45, 73, 13, 10), QRect(57, 110, 10, 10),
                                  QRect(7, 121, 9, 10),  QRect(70, 164, 9, 10), QRect(159, 165, 8, 10)};
const QRect letterN(57, 110, 10, 10);

QList<QRect> markerBoxes() {
    QList<QRect> boxes;
    for (const Point &p : points)
        boxes << markerBox(p.name);
    return boxes;
}

QLineF edge(const char *name) { return QLineF(centre(name[0]), centre(name[1])); }
const char *const edgeNames[] = {"DA", "DC", "AB", "BC", "DB", "AC"};

const int dbColumn = 64;

}

class TestQuestion6Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = question6Figure();
        QCOMPARE(image.size(), QSize(191, 186));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(question6Figure().cacheKey(), image.cacheKey());
        QCOMPARE(image.pixel(0, 0), white);
        QCOMPARE(image.pixel(190, 185), white);
    }

    void drawnWithin_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("stated extent") << area(7, 12, 166, 174);
        QTest::newRow("part the picture box shows") << area(0, 0, 180, 180);
    }

    // Nothing drawn lies outside; the rest is white.
    void drawnWithin() {
        QFETCH(QRect, bounds);
        const QRect drawn = extentOf(question6Figure());
        QVERIFY2(bounds.contains(drawn), qPrintable(QString("drawn %1..%2, %3..%4")
                                                        .arg(drawn.left())
                                                        .arg(drawn.right())
                                                        .arg(drawn.top())
                                                        .arg(drawn.bottom())));
    }

    void colours() {
        const QString wrong = onlyColours(question6Figure(), {white, navy, red, nearBlack, 0xFF080808, 0xFF0C0C0C});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void markers_data() {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QSize>("core");
        QTest::addColumn<QSize>("overall");
        for (const Point &p : points)
            QTest::newRow(QByteArray(1, p.name)) << p.centre << p.core << p.core + QSize(2, 2);
    }

    // The red core centred on the point, a near-black ring on its sides, open at
    // the corners, and nothing else of either colour about it.
    void markers() {
        QFETCH(QPointF, centre);
        QFETCH(QSize, core);
        QFETCH(QSize, overall);
        const QImage image = question6Figure();
        const QRect box = coreAt(centre, core);
        QList<QPoint> inked;
        for (const QPoint &p : cells(box.adjusted(-3, -3, 3, 3)))
            if (image.pixel(p) == red)
                inked << p;
        QCOMPARE(inked, cells(box));
        const QString wrong = ringedMarker(image, inked, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const QRect ring = boundsOf(image, nearBlack, box.adjusted(-2, -2, 2, 2));
        QCOMPARE(ring.size(), overall);
        QCOMPARE(middle(ring), centre);
    }

    void letters_data() {
        QTest::addColumn<QRect>("box");
        const char names[] = {'D', 'M', 'N', 'A', 'B', 'C'};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(QByteArray(1, names[i])) << letterBoxes[i];
    }

    // Each letter fills its box, is bold (a 3 x 3 square of ink, no 5 x 5 blot)
    // and leans forward.
    void letters() {
        QFETCH(QRect, box);
        const QImage image = question6Figure();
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
    // a pixel of the straight line; DA passes under M, DB under the letter N.
    void solidEdges() {
        QFETCH(QLineF, line);
        const QString wrong =
            followsSegment(question6Figure(), line.p1(), line.p2(), navy, 1.0, markerBoxes() << letterN);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // DB is the column x 64 from D's marker to B's, unbroken but where the letter N
    // lies over it; beside it no navy but where other edges meet or cross it.
    void edgeDB() {
        const QImage image = question6Figure();
        const int top = markerBox('D').bottom() + 1;
        const int bottom = markerBox('B').top() - 1;
        int covered = 0;
        for (int y = top; y <= bottom; ++y) {
            const QRgb c = image.pixel(dbColumn, y);
            if (c == nearBlack && letterN.contains(dbColumn, y))
                ++covered;
            else
                QVERIFY2(c == navy, qPrintable(at(dbColumn, y)));
        }
        QVERIFY(covered > 0 && covered < letterN.height());
        const QLineF ac = edge("AC");
        for (int x : {dbColumn - 1, dbColumn + 1}) {
            const double acY = ac.y1() + (x - ac.x1()) * ac.dy() / ac.dx();
            for (int y = top + 3; y <= bottom - 3; ++y)
                if (std::abs(y - acY) > 1.5)
                    QVERIFY2(image.pixel(x, y) != navy, qPrintable(at(x, y)));
        }
    }

    // AC is dashed, 3 columns drawn and 3 left out, 22 dashes from x 18-20 to
    // x 144-146, between the markers of A and C.
    void edgeAC() {
        const QImage image = question6Figure();
        // Pixels nearer another edge are that edge's; DB, upright, shows only in its own column.
        const QList<QLineF> others = {edge("DA"), edge("DC"), edge("AB"), edge("BC")};
        const int x0 = markerBox('A').right() + 1;
        const int x1 = markerBox('C').left() - 1;
        QList<int> columns = columnsAlong(image, edge("AC"), navy, 1.0, others, x0, x1);
        // In DB's column the crossing hides the dash: count it as drawn when both neighbours are.
        if (!(columns.contains(dbColumn - 1) && columns.contains(dbColumn + 1)))
            columns.removeAll(dbColumn);
        const QList<QPoint> dashes = runsOf(columns);
        QCOMPARE(dashes.size(), 22);
        QCOMPARE(dashes.first(), QPoint(18, 20));
        QCOMPARE(dashes.last(), QPoint(144, 146));
        for (int x = x0; x <= x1; ++x) {
            if (x == dbColumn)
                continue;
            const bool drawn = x >= 18 && x <= 146 && (x - 18) % 6 < 3;
            QVERIFY2(columns.contains(x) == drawn, qPrintable(QString("column %1").arg(x)));
        }
    }

    // Red only in the markers' cores, near-black only in the markers and letters,
    // navy only along the six edges.
    void nothingElse() {
        const QImage image = question6Figure();
        QList<QRect> cores;
        for (const Point &p : points)
            cores << coreAt(p.centre, p.core);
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

QTEST_GUILESS_MAIN(TestQuestion6Figure)
#include "tst_question6figure.moc"
