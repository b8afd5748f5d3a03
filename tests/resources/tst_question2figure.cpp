#include "figurefacts.h"
#include "resources/pictures.h"

#include <QLineF>
#include <QTest>

using tetrasec::resources::question2Figure;

using namespace pixels;

namespace {

// The point M on AD: its dot and its letter.
const QRect dotM = area(52, 72, 55, 75);
const QRect letterM = area(32, 64, 47, 83);

// AC's dashes.
bool dashColumn(int x)
{
    return dashAt(x, 21, 185);
}

}

class TestQuestion2Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(question2Figure())); }

    // The drawing keeps to x 9 to 208, y 13 to 220; the rest is white.
    void extent() { VERIFY_FACT(drawnInside(question2Figure(), area(9, 13, 208, 220))); }

    void colours()
    {
        VERIFY_FACT(onlyColours(question2Figure(), {white, red, nearBlack, nearBlack08, nearBlack0C, navy, black}));
    }

    // Red in the dots, black in the letter, near-black in the vertex dots and letters only.
    void nothingElse()
    {
        const QImage image = question2Figure();
        VERIFY_FACT(onlyWithin(image, red, tetrahedronMarkerBoxes() << dotM));
        VERIFY_FACT(onlyWithin(image, black, {letterM}));
        VERIFY_FACT(onlyWithin(image, nearBlack, tetrahedronMarkerBoxes() << tetrahedronLetterBoxes()));
    }

    // 4 x 4 without its corners, drawn over AD.
    void pointDot() { VERIFY_FACT(disc(question2Figure(), dotM, red)); }

    // M fills its box, with strokes about 3 pixels thick.
    void pointLetter()
    {
        const QImage image = question2Figure();
        VERIFY_FACT(boldLetter(image, black, letterM, 3));
    }

    void vertexDots_data() { tetrahedronVertexRows(); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(question2Figure())); }

    void solidEdges_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        // AD up to and on from M, which covers its middle third.
        QTest::newRow("AD, near D") << QPoint(79, 29) << QPoint(58, 66);
        QTest::newRow("AD, near A") << QPoint(37, 103) << QPoint(16, 140);
        QTest::newRow("CD") << QPoint(82, 29) << QPoint(188, 195);
        QTest::newRow("AB") << QPoint(17, 143) << QPoint(79, 195);
    }

    // Navy from end pixel to end pixel, within half a pixel of the straight line.
    void solidEdges()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        VERIFY_FACT(straightLine(question2Figure(), first, last, navy));
    }

    // AB starts in row 143, level with the bottom of A's red centre (solidEdges):
    // nothing navy lies under its first pixel.
    void edgeABStart() { QCOMPARE(question2Figure().pixel(17, 144), white); }

    // The vertical BD runs unbroken, also where the dotted AC crosses it.
    void edgeBD() { VERIFY_FACT(unbrokenColumn(question2Figure(), 81, 29, 194, navy)); }

    // BC keeps to row 197 up to x 175 and to row 198 from x 176.
    void edgeBC() { VERIFY_FACT(steppedRow(question2Figure(), 83, 187, 197, 175, navy)); }

    // AC: runs of three columns starting at x 21, 27, ..., 183 (28 of them) on the
    // line from (21, 144) to (185, 196); nothing near the line in the gaps.
    void edgeAC()
    {
        VERIFY_FACT(dashedOnLine(question2Figure(), QLineF(17, 143, 185, 196), 21, 185, navy, dashColumn));
        QList<int> drawn;
        for (int x = 21; x <= 185; ++x)
            if (dashColumn(x))
                drawn << x;
        QCOMPARE(runsOf(drawn).size(), 28);
    }

    void vertexLetters_data() { tetrahedronVertexRows(); }

    // Bold, each filling its box.
    void vertexLetters()
    {
        QFETCH(char, vertex);
        const QImage image = question2Figure();
        const QRect box = tetrahedronVertex(vertex).letter;
        VERIFY_FACT(boldLetter(image, nearBlack, box, 3));
    }
};

QTEST_GUILESS_MAIN(TestQuestion2Figure)
#include "tst_question2figure.moc"
