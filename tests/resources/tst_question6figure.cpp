#include "resources/pictures.h"
#include "figurefacts.h"

#include <QTest>

using tetrasec::resources::question6Figure;

using namespace pixels;

namespace {

// The red core of a marker: a bar of two pixels or a 2 x 2 square.
const QSize bar(2, 1);
const QSize square(2, 2);

const QList<MarkedPoint> points = {
    markedAt('D', {64.5, 22}, bar, QRect(70, 12, 9, 10)),
    markedAt('M', {38.5, 66}, bar, QRect(45, 73, 13, 10)),
    markedAt('N', {51.5, 103.5}, square, QRect(57, 110, 10, 10)),
    markedAt('A', {11.5, 113.5}, square, QRect(7, 121, 9, 10)),
    markedAt('B', {64.5, 157.5}, square, QRect(70, 164, 9, 10)),
    markedAt('C', {151.5, 158}, bar, QRect(159, 165, 8, 10)),
};

// DB upright in column 64, under the letter N; AC dashed.
const CentredTetrahedron tetrahedron{points, 64, pointNamed(points, 'N').letter, {22, {18, 20}, {144, 146}, 3, 3}};

}

class TestQuestion6Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(question6Figure())); }

    void drawnWithin_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("stated extent") << area(7, 12, 166, 174);
        QTest::newRow("part the picture box shows") << area(0, 0, 180, 180);
    }

    // Nothing drawn lies outside; the rest is white.
    void drawnWithin() {
        QFETCH(QRect, bounds);
        VERIFY_FACT(drawnInside(question6Figure(), bounds));
    }

    void colours() {
        VERIFY_FACT(onlyColours(question6Figure(), {white, navy, red, nearBlack, nearBlack08, nearBlack0C}));
    }

    void markers_data() {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QRect>("core");
        QTest::addColumn<QSize>("overall");
        for (const MarkedPoint &p : points)
            QTest::newRow(QByteArray(1, p.name).constData()) << p.centre << p.core << p.core.size() + QSize(2, 2);
    }

    // The red core centred on the point, a near-black ring on its sides, open at
    // the corners, and nothing else of either colour about it.
    void markers() {
        QFETCH(QPointF, centre);
        QFETCH(QRect, core);
        QFETCH(QSize, overall);
        VERIFY_FACT(markerOn(question6Figure(), centre, cells(core), red, overall));
    }

    void letters_data() {
        QTest::addColumn<QRect>("box");
        for (const MarkedPoint &p : points)
            QTest::newRow(QByteArray(1, p.name).constData()) << p.letter;
    }

    // Each letter fills its box, is bold (a 3 x 3 square of ink, no 5 x 5 blot)
    // and leans forward.
    void letters() {
        QFETCH(QRect, box);
        const QImage image = question6Figure();
        VERIFY_FACT(boldLetter(image, nearBlack, box, 3));
        VERIFY_FACT(leansForward(image, nearBlack, box, 3));
    }

    void solidEdges_data() {
        QTest::addColumn<QByteArray>("ends");
        for (const char *ends : {"DA", "DC", "AB", "BC", "DB"})
            QTest::newRow(ends) << QByteArray(ends);
    }

    // Each solid edge runs from marker centre to marker centre without a gap, within
    // a pixel of the straight line; DA passes under M, DB under the letter N.
    void solidEdges() {
        QFETCH(QByteArray, ends);
        VERIFY_FACT(solidEdge(question6Figure(), tetrahedron, ends.constData(), navy));
    }

    // DB is the column x 64 from D's marker to B's, unbroken but where the letter N
    // lies over it; beside it no navy but where other edges meet or cross it.
    void edgeDB() { VERIFY_FACT(uprightDB(question6Figure(), tetrahedron, navy)); }

    // AC is dashed, 3 columns drawn and 3 left out, 22 dashes from x 18-20 to
    // x 144-146, between the markers of A and C.
    void edgeAC() { VERIFY_FACT(dashedAC(question6Figure(), tetrahedron, navy)); }

    // Red only in the markers' cores, near-black only in the markers and letters,
    // navy only along the six edges.
    void nothingElse() {
        const QImage image = question6Figure();
        VERIFY_FACT(onlyWithin(image, red, coresOf(points)));
        VERIFY_FACT(onlyWithin(image, nearBlack, markerBoxesOf(points) << lettersOf(points)));
        VERIFY_FACT(onlyOnEdges(image, tetrahedron, navy));
    }
};

QTEST_GUILESS_MAIN(TestQuestion6Figure)
#include "tst_question6figure.moc"
