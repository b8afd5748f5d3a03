#include "resources/pictures.h"
#include "tests/resources/figurefacts.h"

#include <QTest>

using tetrasec::resources::question3Figure;

using namespace pixels;

namespace {

// X on DA, Z on DC, Y on DB: their dots and letter boxes.
const QRect dotX = area(52, 72, 55, 75);
const QRect dotZ = area(92, 44, 95, 47);
const QRect dotY = area(79, 184, 82, 187);
const QRect letterX = area(32, 60, 46, 79);
const QRect letterZ = area(104, 30, 119, 46);
const QRect letterY = area(86, 172, 99, 190);

const QList<QRect> vertexDotAreas = {area(79, 25, 82, 28), area(13, 140, 16, 144), area(79, 195, 82, 198),
                                 area(188, 196, 191, 199)};

// How many black pixels in a row run through p, along `step`.
int inkRun(const QImage &image, QPoint p, QPoint step) {
    if (image.pixel(p) != black)
        return 0;
    int n = 1;
    for (QPoint q = p + step; image.valid(q) && image.pixel(q) == black; q += step)
        ++n;
    for (QPoint q = p - step; image.valid(q) && image.pixel(q) == black; q -= step)
        ++n;
    return n;
}

}

class TestQuestion3Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = question3Figure();
        QCOMPARE(image.size(), QSize(450, 233));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(question3Figure().cacheKey(), image.cacheKey());
    }

    // The drawing keeps to x 9 to 208, y 13 to 216; the rest is white.
    void extent() {
        const QRect drawn = extentOf(question3Figure());
        QVERIFY2(area(9, 13, 208, 216).contains(drawn),
                 qPrintable(QString("drawn %1..%2, %3..%4")
                                .arg(drawn.left()).arg(drawn.right()).arg(drawn.top()).arg(drawn.bottom())));
    }

    void colours() {
        const QString wrong =
            onlyColours(question3Figure(), {white, red, nearBlack, 0xFF080808, 0xFF0C0C0C, navy, black});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Red only in the dots, black only in the three letters.
    void nothingElse() {
        const QImage image = question3Figure();
        QString wrong = onlyWithin(image, red, QList<QRect>(vertexDotAreas) << dotX << dotZ << dotY);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = onlyWithin(image, black, {letterX, letterZ, letterY});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The same tetrahedron as in the first questions: its vertex dots, AB from (17, 143).
    void tetrahedron() {
        const QImage image = question3Figure();
        const QList<QList<QPoint>> centres = {
            cells(area(80, 26, 81, 27)), cells(area(14, 142, 15, 143)) << QPoint(15, 141),
            cells(area(80, 196, 81, 197)), cells(area(189, 197, 190, 198))};
        for (const QList<QPoint> &centre : centres) {
            const QString wrong = ringedMarker(image, centre, red);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        QCOMPARE(image.pixel(17, 143), navy);
        QCOMPARE(image.pixel(17, 144), white);
    }

    void pointDots_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X, over DA") << dotX;
        QTest::newRow("Z, over DC") << dotZ;
        QTest::newRow("Y, over DB") << dotY;
    }

    // 4 x 4 red without the corners, interrupting the edge.
    void pointDots() {
        QFETCH(QRect, box);
        const QString wrong = disc(question3Figure(), box, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // DB, interrupted by Y, runs on below and above its dot.
    void edgeThroughY() {
        const QImage image = question3Figure();
        QCOMPARE(image.pixel(81, 183), navy);
        QCOMPARE(image.pixel(81, 188), navy);
    }

    void pointLetters_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X") << letterX;
        QTest::newRow("Z") << letterZ;
        QTest::newRow("Y") << letterY;
    }

    // Each letter fills its box exactly, with heavy strokes: a 3 x 3 square of ink
    // somewhere, no 5 x 5 blot.
    void pointLetters() {
        QFETCH(QRect, box);
        const QImage image = question3Figure();
        QCOMPARE(boundsOf(image, black, box.adjusted(-3, -3, 3, 3)), box);
        QVERIFY(solidSquare(image, black, box, 3));
        QVERIFY(!solidSquare(image, black, box, 5));
    }

    void bars_data() {
        QTest::addColumn<QRect>("bar");
        QTest::newRow("Z, top") << span(104, 117, 31);
        QTest::newRow("Z, bottom") << span(105, 119, 45);
    }

    // The bars of Z: inked along their row from end to end, and no further.
    void bars() {
        QFETCH(QRect, bar);
        const QImage image = question3Figure();
        QCOMPARE(boundsOf(image, black, bar.adjusted(-2, 0, 2, 0)), bar);
        for (const QPoint &p : cells(bar))
            QVERIFY2(image.pixel(p) == black, qPrintable(at(p)));
    }

    void strokeWidth_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("across");
        QTest::newRow("X, falling stroke") << QPoint(44, 75) << QPoint(1, 0);
        QTest::newRow("X, rising stroke") << QPoint(35, 75) << QPoint(1, 0);
        QTest::newRow("Z, top bar") << QPoint(110, 31) << QPoint(0, 1);
        QTest::newRow("Z, bottom bar") << QPoint(112, 45) << QPoint(0, 1);
        QTest::newRow("Y, stem") << QPoint(92, 187) << QPoint(1, 0);
    }

    // Strokes 3 to 4 pixels wide.
    void strokeWidth() {
        QFETCH(QPoint, point);
        QFETCH(QPoint, across);
        const int width = inkRun(question3Figure(), point, across);
        QVERIFY2(width >= 3 && width <= 4, qPrintable(QString("%1 pixels").arg(width)));
    }
};

QTEST_GUILESS_MAIN(TestQuestion3Figure)
#include "tst_question3figure.moc"
