#include "figurefacts.h"
#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question1Figure;

using namespace pixels;

namespace {

// The dots of X (on AC), Z (on AB) and Y (on BC), and their letters.
const QRect dotX = area(47, 151, 50, 154);
const QRect dotZ = area(44, 167, 47, 170);
const QRect dotY = area(133, 195, 136, 198);
const QRect letterX = area(48, 132, 61, 153);
const QRect letterZ = area(35, 175, 53, 193);
const QRect letterY = area(136, 202, 150, 220);

// The black specks right of the dot of Z and left of the dot of Y.
const QRect speckZ = area(47, 167, 49, 171);
const QRect speckY = area(132, 197, 132, 198);

}

class TestQuestion1Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(question1Figure())); }

    // The drawing keeps to x 9 to 208, y 13 to 220; the rest is white.
    void extent() { VERIFY_FACT(drawnInside(question1Figure(), area(9, 13, 208, 220))); }

    void colours()
    {
        VERIFY_FACT(onlyColours(question1Figure(), {white, red, nearBlack, nearBlack08, nearBlack0C, navy, black}));
    }

    // Red only in the dots; black only in the three letters and the two specks.
    void nothingElse()
    {
        const QImage image = question1Figure();
        VERIFY_FACT(onlyWithin(image, red, tetrahedronMarkerBoxes() << dotX << dotZ << dotY));
        VERIFY_FACT(onlyWithin(image, black, {letterX, letterZ, letterY, speckZ, speckY}));
    }

    // The tetrahedron of the first test's questions: its vertex dots, and AB
    // starting at (17, 143).
    void vertexDots_data() { tetrahedronVertexRows(); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(question1Figure())); }

    void edgeABStart()
    {
        const QImage image = question1Figure();
        QCOMPARE(image.pixel(17, 143), navy);
        QCOMPARE(image.pixel(17, 144), white);
    }

    void pointDots_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X, over the dotted AC") << dotX;
        QTest::newRow("Z, over AB") << dotZ;
        QTest::newRow("Y, over BC") << dotY;
    }

    // 4 x 4 red without the corners, whole, although X's letter box reaches into it.
    void pointDots()
    {
        QFETCH(QRect, box);
        VERIFY_FACT(disc(question1Figure(), box, red));
    }

    void pointLetters_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X, 14 x 22") << letterX;
        QTest::newRow("Z, 19 x 19") << letterZ;
        QTest::newRow("Y, 15 x 19") << letterY;
    }

    // Each letter fills its box exactly, in strokes about 3 pixels thick: a 3 x 3
    // square of ink somewhere, no 5 x 5 blot.
    void pointLetters()
    {
        QFETCH(QRect, box);
        const QImage image = question1Figure();
        VERIFY_FACT(boldLetter(image, black, box, 3));
    }

    void specks_data()
    {
        QTest::addColumn<QRect>("specks");
        QTest::addColumn<QRect>("dot");
        QTest::addColumn<int>("towardDot");
        QTest::newRow("right of Z") << speckZ << dotZ << -1;
        QTest::newRow("left of Y") << speckY << dotY << 1;
    }

    // A few black pixels spanning just the stated box, one of them beside a red
    // pixel of the dot's near side.
    void specks()
    {
        QFETCH(QRect, specks);
        QFETCH(QRect, dot);
        QFETCH(int, towardDot);
        const QImage image = question1Figure();
        QCOMPARE(boundsOf(image, black, specks.adjusted(-3, -3, 3, 3)), specks);
        int count = 0;
        bool touching = false;
        for (const QPoint &p : cells(specks)) {
            if (image.pixel(p) != black)
                continue;
            ++count;
            const QPoint beside = p + QPoint(towardDot, 0);
            touching = touching || (dot.contains(beside) && image.pixel(beside) == red);
        }
        QVERIFY2(count <= 6, qPrintable(QString("%1 black pixels").arg(count)));
        QVERIFY(touching);
    }
};

QTEST_GUILESS_MAIN(TestQuestion1Figure)
#include "tst_question1figure.moc"
