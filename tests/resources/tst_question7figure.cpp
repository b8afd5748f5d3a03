#include "resources/pictures.h"
#include "figurefacts.h"

#include <QTest>

using tetrasec::resources::question7Figure;

using namespace pixels;

namespace {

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

const QList<MarkedPoint> points = {
    markedAt('D', {74.5, 25.5}, coreSize(Square), QRect(83, 13, 10, 11)),
    markedAt('M', {58.5, 83.5}, coreSize(Square), QRect(66, 90, 13, 11)),
    markedAt('A', {13.5, 131.5}, coreSize(Square), QRect(8, 139, 10, 11)),
    markedAt('N', {114, 147}, coreSize(Plus), QRect(122, 154, 10, 11)),
    markedAt('B', {74.5, 182}, coreSize(SquareOnRow), QRect(83, 189, 10, 11)),
    markedAt('C', {176, 183}, coreSize(Plus), QRect(184, 190, 10, 11)),
};
QPointF centre(char name) { return pointNamed(points, name).centre; }

// DB upright in column 75, under the letter M; AC dashed.
const CentredTetrahedron tetrahedron{points, 75, pointNamed(points, 'M').letter, {26, {20, 22}, {170, 171}, 3, 3}};

}

class TestQuestion7Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(question7Figure())); }

    void drawnWithin_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("stated extent") << area(8, 13, 193, 200);
        QTest::newRow("part the picture box shows") << area(0, 0, 204, 212);
    }

    // Nothing drawn lies outside; the rest is white.
    void drawnWithin() {
        QFETCH(QRect, bounds);
        VERIFY_FACT(drawnInside(question7Figure(), bounds));
    }

    void colours() {
        VERIFY_FACT(onlyColours(question7Figure(), {white, navy, red, nearBlack, nearBlack08, nearBlack0C}));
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
        switch (Core(core)) {
        case Square:
            inked = cells(box);
            break;
        case Plus: {
            const QPoint c = centre.toPoint();
            inked = {c + QPoint(0, -1), c + QPoint(-1, 0), c, c + QPoint(1, 0), c + QPoint(0, 1)};
            break;
        }
        case SquareOnRow:
            inked = inkedNear(image, box, red);
            QCOMPARE(boxOf(inked), box);
            QCOMPARE(inked.size(), 5);
            QVERIFY(solidSquare(image, red, box, 2));
            break;
        }
        VERIFY_FACT(markerOn(image, centre, inked, red, overall));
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
        const QImage image = question7Figure();
        VERIFY_FACT(boldLetter(image, nearBlack, box, 3));
        VERIFY_FACT(leansForward(image, nearBlack, box, 3));
    }

    void solidEdges_data() {
        QTest::addColumn<QByteArray>("ends");
        for (const char *ends : {"DA", "DC", "AB", "BC", "DB"})
            QTest::newRow(ends) << QByteArray(ends);
    }

    // Each solid edge runs from marker centre to marker centre without a gap, within
    // a pixel of the straight line; DB passes under the letter M.
    void solidEdges() {
        QFETCH(QByteArray, ends);
        VERIFY_FACT(solidEdge(question7Figure(), tetrahedron, ends.constData(), navy));
    }

    // DB is the column x 75 from D's marker to B's, unbroken but where the letter M
    // lies over it; beside it no navy but where other edges meet or cross it.
    void edgeDB() { VERIFY_FACT(uprightDB(question7Figure(), tetrahedron, navy)); }

    // AC is dashed, 3 columns drawn and 3 left out, 26 dashes from x 20-22 to the
    // last, cut short, at x 170-171; nothing of it in the columns before C's marker.
    void edgeAC() { VERIFY_FACT(dashedAC(question7Figure(), tetrahedron, navy)); }

    // Red only in the markers' cores, near-black only in the markers and letters,
    // navy only along the six edges.
    void nothingElse() {
        const QImage image = question7Figure();
        VERIFY_FACT(onlyWithin(image, red, coresOf(points)));
        VERIFY_FACT(onlyWithin(image, nearBlack, markerBoxesOf(points) << lettersOf(points)));
        VERIFY_FACT(onlyOnEdges(image, tetrahedron, navy));
    }
};

QTEST_GUILESS_MAIN(TestQuestion7Figure)
#include "tst_question7figure.moc"
