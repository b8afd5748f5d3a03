#include "resources/pictures.h"
#include "tests/resources/figurefacts.h"

#include <QTest>

#include <cmath>

using tetrasec::resources::question4Figure;

using namespace pixels;

namespace {

// Y on BC, Z on AC: their dots and letter boxes.
const QRect dotY = area(97, 196, 100, 199);
const QRect dotZ = area(133, 178, 136, 181);
const QRect letterY = area(91, 177, 104, 194);
const QRect letterZ = area(131, 156, 147, 171);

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

class TestQuestion4Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = question4Figure();
        QCOMPARE(image.size(), QSize(450, 233));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(question4Figure().cacheKey(), image.cacheKey());
    }

    // The drawing keeps to x 9 to 208, y 13 to 216; the rest is white.
    void extent() {
        const QRect drawn = extentOf(question4Figure());
        QVERIFY2(area(9, 13, 208, 216).contains(drawn),
                 qPrintable(QString("drawn %1..%2, %3..%4")
                                .arg(drawn.left()).arg(drawn.right()).arg(drawn.top()).arg(drawn.bottom())));
    }

    void colours() {
        const QString wrong =
            onlyColours(question4Figure(), {white, red, nearBlack, 0xFF080808, 0xFF0C0C0C, navy, black});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Red only in the dots, black only in the two letters.
    void nothingElse() {
        const QImage image = question4Figure();
        QString wrong = onlyWithin(image, red, QList<QRect>(vertexDotAreas) << dotY << dotZ);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = onlyWithin(image, black, {letterY, letterZ});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The same tetrahedron as in the first questions: its vertex dots, AB from (17, 143).
    void tetrahedron() {
        const QImage image = question4Figure();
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
        QTest::newRow("Y, over BC") << dotY;
        QTest::newRow("Z, over the dashed AC") << dotZ;
    }

    // 4 x 4 red without the corners, interrupting the edge.
    void pointDots() {
        QFETCH(QRect, box);
        const QString wrong = disc(question4Figure(), box, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Nothing is drawn along the line from Y to Z between their dots and letters.
    void noLineYZ() {
        const QImage image = question4Figure();
        for (int x = 106; x <= 128; ++x) {
            const int y = int(std::lround(197.5 - 0.5 * (x - 98.5)));
            for (int yy = y - 1; yy <= y + 1; ++yy)
                QVERIFY2(image.pixel(x, yy) == white, qPrintable(at(x, yy)));
        }
    }

    void pointLetters_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("Y") << letterY;
        QTest::newRow("Z") << letterZ;
    }

    // Each letter fills its box exactly, with no 5 x 5 blot (the stroke widths
    // are checked below: Y is all slanting strokes).
    void pointLetters() {
        QFETCH(QRect, box);
        const QImage image = question4Figure();
        QCOMPARE(boundsOf(image, black, box.adjusted(-3, -3, 3, 3)), box);
        QVERIFY(!solidSquare(image, black, box, 5));
    }

    void bars_data() {
        QTest::addColumn<QRect>("bar");
        QTest::newRow("Z, top") << span(131, 145, 157);
        QTest::newRow("Z, bottom") << span(132, 147, 170);
    }

    // The bars of Z: inked along their row from end to end, and no further.
    void bars() {
        QFETCH(QRect, bar);
        const QImage image = question4Figure();
        QCOMPARE(boundsOf(image, black, bar.adjusted(-2, 0, 2, 0)), bar);
        for (const QPoint &p : cells(bar))
            QVERIFY2(image.pixel(p) == black, qPrintable(at(p)));
    }

    void strokeWidth_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("across");
        QTest::newRow("Y, left arm") << QPoint(95, 181) << QPoint(1, 0);
        QTest::newRow("Y, stem") << QPoint(97, 189) << QPoint(1, 0);
        QTest::newRow("Z, top bar") << QPoint(137, 157) << QPoint(0, 1);
        QTest::newRow("Z, diagonal") << QPoint(139, 163) << QPoint(1, 0);
        QTest::newRow("Z, bottom bar") << QPoint(140, 170) << QPoint(0, 1);
    }

    // Strokes 3 to 4 pixels wide.
    void strokeWidth() {
        QFETCH(QPoint, point);
        QFETCH(QPoint, across);
        const int width = inkRun(question4Figure(), point, across);
        QVERIFY2(width >= 3 && width <= 4, qPrintable(QString("%1 pixels").arg(width)));
    }
};

QTEST_GUILESS_MAIN(TestQuestion4Figure)
#include "tst_question4figure.moc"
