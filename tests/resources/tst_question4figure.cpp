#include "figurefacts.h"
#include "resources/pictures.h"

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

}

class TestQuestion4Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(question4Figure())); }

    // The drawing keeps to x 9 to 208, y 13 to 216; the rest is white.
    void extent() { VERIFY_FACT(drawnInside(question4Figure(), area(9, 13, 208, 216))); }

    void colours()
    {
        VERIFY_FACT(onlyColours(question4Figure(), {white, red, nearBlack, nearBlack08, nearBlack0C, navy, black}));
    }

    // Red only in the dots, black only in the two letters.
    void nothingElse()
    {
        const QImage image = question4Figure();
        VERIFY_FACT(onlyWithin(image, red, tetrahedronMarkerBoxes() << dotY << dotZ));
        VERIFY_FACT(onlyWithin(image, black, {letterY, letterZ}));
    }

    // The same tetrahedron as in the first questions: its vertex dots, AB from (17, 143).
    void vertexDots_data() { tetrahedronVertexRows(); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(question4Figure())); }

    void edgeABStart()
    {
        const QImage image = question4Figure();
        QCOMPARE(image.pixel(17, 143), navy);
        QCOMPARE(image.pixel(17, 144), white);
    }

    void pointDots_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("Y, over BC") << dotY;
        QTest::newRow("Z, over the dashed AC") << dotZ;
    }

    // 4 x 4 red without the corners, interrupting the edge.
    void pointDots()
    {
        QFETCH(QRect, box);
        VERIFY_FACT(disc(question4Figure(), box, red));
    }

    // Nothing is drawn along the line from Y to Z between their dots and letters.
    void noLineYZ()
    {
        const QImage image = question4Figure();
        for (int x = 106; x <= 128; ++x) {
            const int y = int(std::lround(197.5 - 0.5 * (x - 98.5)));
            for (int yy = y - 1; yy <= y + 1; ++yy)
                QVERIFY2(image.pixel(x, yy) == white, qPrintable(at(x, yy)));
        }
    }

    void pointLetters_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("Y") << letterY;
        QTest::newRow("Z") << letterZ;
    }

    // Each letter fills its box exactly, with no 5 x 5 blot (the stroke widths
    // are checked below: Y is all slanting strokes).
    void pointLetters()
    {
        QFETCH(QRect, box);
        const QImage image = question4Figure();
        VERIFY_FACT(inkSpans(image, black, box, 3));
        QVERIFY(!solidSquare(image, black, box, 5));
    }

    void bars_data()
    {
        QTest::addColumn<QRect>("bar");
        QTest::newRow("Z, top") << span(131, 145, 157);
        QTest::newRow("Z, bottom") << span(132, 147, 170);
    }

    // The bars of Z: inked along their row from end to end, and no further.
    void bars()
    {
        QFETCH(QRect, bar);
        VERIFY_FACT(solidBar(question4Figure(), bar, black));
    }

    void strokeWidth_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("across");
        QTest::newRow("Y, left arm") << QPoint(95, 181) << QPoint(1, 0);
        QTest::newRow("Y, stem") << QPoint(97, 189) << QPoint(1, 0);
        QTest::newRow("Z, top bar") << QPoint(137, 157) << QPoint(0, 1);
        QTest::newRow("Z, diagonal") << QPoint(139, 163) << QPoint(1, 0);
        QTest::newRow("Z, bottom bar") << QPoint(140, 170) << QPoint(0, 1);
    }

    // Strokes 3 to 4 pixels wide.
    void strokeWidth()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, across);
        VERIFY_FACT(strokeAcross(question4Figure(), point, across, 3, 4));
    }
};

QTEST_GUILESS_MAIN(TestQuestion4Figure)
#include "tst_question4figure.moc"
