#include "figurefacts.h"
#include "resources/pictures.h"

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

}

class TestQuestion3Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(question3Figure())); }

    // The drawing keeps to x 9 to 208, y 13 to 216; the rest is white.
    void extent() { VERIFY_FACT(drawnInside(question3Figure(), area(9, 13, 208, 216))); }

    void colours()
    {
        VERIFY_FACT(onlyColours(question3Figure(), {white, red, nearBlack, nearBlack08, nearBlack0C, navy, black}));
    }

    // Red only in the dots, black only in the three letters.
    void nothingElse()
    {
        const QImage image = question3Figure();
        VERIFY_FACT(onlyWithin(image, red, tetrahedronMarkerBoxes() << dotX << dotZ << dotY));
        VERIFY_FACT(onlyWithin(image, black, {letterX, letterZ, letterY}));
    }

    // The same tetrahedron as in the first questions: its vertex dots, AB from (17, 143).
    void vertexDots_data() { tetrahedronVertexRows(); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(question3Figure())); }

    void edgeABStart()
    {
        const QImage image = question3Figure();
        QCOMPARE(image.pixel(17, 143), navy);
        QCOMPARE(image.pixel(17, 144), white);
    }

    void pointDots_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X, over DA") << dotX;
        QTest::newRow("Z, over DC") << dotZ;
        QTest::newRow("Y, over DB") << dotY;
    }

    // 4 x 4 red without the corners, interrupting the edge.
    void pointDots()
    {
        QFETCH(QRect, box);
        VERIFY_FACT(disc(question3Figure(), box, red));
    }

    // DB, interrupted by Y, runs on below and above its dot.
    void edgeThroughY()
    {
        const QImage image = question3Figure();
        QCOMPARE(image.pixel(81, 183), navy);
        QCOMPARE(image.pixel(81, 188), navy);
    }

    void pointLetters_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X") << letterX;
        QTest::newRow("Z") << letterZ;
        QTest::newRow("Y") << letterY;
    }

    // Each letter fills its box exactly, with heavy strokes: a 3 x 3 square of ink
    // somewhere, no 5 x 5 blot.
    void pointLetters()
    {
        QFETCH(QRect, box);
        const QImage image = question3Figure();
        VERIFY_FACT(boldLetter(image, black, box, 3));
    }

    void bars_data()
    {
        QTest::addColumn<QRect>("bar");
        QTest::newRow("Z, top") << span(104, 117, 31);
        QTest::newRow("Z, bottom") << span(105, 119, 45);
    }

    // The bars of Z: inked along their row from end to end, and no further.
    void bars()
    {
        QFETCH(QRect, bar);
        VERIFY_FACT(solidBar(question3Figure(), bar, black));
    }

    void strokeWidth_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("across");
        QTest::newRow("X, falling stroke") << QPoint(44, 75) << QPoint(1, 0);
        QTest::newRow("X, rising stroke") << QPoint(35, 75) << QPoint(1, 0);
        QTest::newRow("Z, top bar") << QPoint(110, 31) << QPoint(0, 1);
        QTest::newRow("Z, bottom bar") << QPoint(112, 45) << QPoint(0, 1);
        QTest::newRow("Y, stem") << QPoint(92, 187) << QPoint(1, 0);
    }

    // Strokes 3 to 4 pixels wide.
    void strokeWidth()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, across);
        VERIFY_FACT(strokeAcross(question3Figure(), point, across, 3, 4));
    }
};

QTEST_GUILESS_MAIN(TestQuestion3Figure)
#include "tst_question3figure.moc"
