// The figures of questions 6 and 7 of Test 1: the tetrahedron ABCD of question 5,
// smaller and drawn from marker centre to marker centre, with the points M and N.
// One table states both; each check runs over the two.
#include "figurefacts.h"
#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question6Figure;
using tetrasec::resources::question7Figure;

using namespace pixels;

namespace {

// The red of a marker and the box of its near-black ring: a bar of two pixels; a
// 2 x 2 square; a plus of five pixels (3 x 3 without its corners) in a diamond;
// or, where the centre falls on a row, a 2 x 2 square with one pixel more above
// or below it.
enum Core { Bar, Square, Plus, SquareOnRow };

struct Shape {
    QSize red;
    QSize ring;
};

Shape shapeOf(Core core)
{
    switch (core) {
    case Bar:
        return {QSize(2, 1), QSize(4, 3)};
    case Square:
        return {QSize(2, 2), QSize(4, 4)};
    case Plus:
        return {QSize(3, 3), QSize(5, 5)};
    case SquareOnRow:
        return {QSize(2, 3), QSize(4, 5)};
    }
    return {};
}

struct Point {
    Core core;
    MarkedPoint marked;
};

Point point(char name, QPointF centre, Core core, const QRect &letter)
{
    return {core, markedAt(name, centre, shapeOf(core).red, letter)};
}

struct SmallFigure {
    const char *name;
    QImage (*picture)();
    QRect extent;  // everything drawn lies within it; the rest is white
    QRect shown;   // the part of the canvas the picture box shows
    QList<Point> points;
    int dbColumn;  // DB is upright in this column
    char overDB;   // the point whose letter lies over DB
    DashFacts acDashes;

    QList<MarkedPoint> marked() const
    {
        QList<MarkedPoint> out;
        for (const Point &p : points)
            out << p.marked;
        return out;
    }
    CentredTetrahedron tetrahedron() const
    {
        const QList<MarkedPoint> m = marked();
        return {m, dbColumn, pointNamed(m, overDB).letter, acDashes};
    }
};

const QList<SmallFigure> &figures()
{
    // clang-format off
    static const QList<SmallFigure> list = {
        // Four fifths of question 5's size. M lies on DA, N in the face ABD, N's
        // letter over DB in column 64. AC: 22 dashes from x 18-20 to x 144-146.
        {"question 6",
         question6Figure,
         area(7, 12, 166, 174),
         area(0, 0, 180, 180),
         {
             point('D', {64.5, 22}, Bar, QRect(70, 12, 9, 10)),
             point('M', {38.5, 66}, Bar, QRect(45, 73, 13, 10)),
             point('N', {51.5, 103.5}, Square, QRect(57, 110, 10, 10)),
             point('A', {11.5, 113.5}, Square, QRect(7, 121, 9, 10)),
             point('B', {64.5, 157.5}, Square, QRect(70, 164, 9, 10)),
             point('C', {151.5, 158}, Bar, QRect(159, 165, 8, 10)),
         },
         64,
         'N',
         {22, {18, 20}, {144, 146}, 3, 3}},
        // About 0.92 of question 5's size. M lies in the face ABD, its letter over DB
        // in column 75; N in the face BCD. AC: 26 dashes from x 20-22 to the last,
        // cut short, at x 170-171, and nothing of it in the columns before C's marker.
        {"question 7",
         question7Figure,
         area(8, 13, 193, 200),
         area(0, 0, 204, 212),
         {
             point('D', {74.5, 25.5}, Square, QRect(83, 13, 10, 11)),
             point('M', {58.5, 83.5}, Square, QRect(66, 90, 13, 11)),
             point('A', {13.5, 131.5}, Square, QRect(8, 139, 10, 11)),
             point('N', {114, 147}, Plus, QRect(122, 154, 10, 11)),
             point('B', {74.5, 182}, SquareOnRow, QRect(83, 189, 10, 11)),
             point('C', {176, 183}, Plus, QRect(184, 190, 10, 11)),
         },
         75,
         'M',
         {26, {20, 22}, {170, 171}, 3, 3}},
    };
    // clang-format on
    return list;
}

// A row for each figure, in the column "figure".
void figureRows()
{
    QTest::addColumn<int>("figure");
    for (int f = 0; f < figures().size(); ++f)
        QTest::newRow(figures()[f].name) << f;
}

// A row for each marked point of each figure, in the columns "figure" and "point".
void pointRows()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("point");
    for (int f = 0; f < figures().size(); ++f)
        for (int p = 0; p < figures()[f].points.size(); ++p)
            QTest::addRow("%s, %c", figures()[f].name, figures()[f].points[p].marked.name) << f << p;
}

// The figure of the current row.
const SmallFigure &figureOfRow()
{
    QFETCH(int, figure);
    return figures()[figure];
}

// The marked point of the current row of pointRows.
const Point &pointOfRow()
{
    QFETCH(int, point);
    return figureOfRow().points[point];
}

}

class TestQuestion6And7Figures : public QObject {
    Q_OBJECT

private slots:
    void canvas_data() { figureRows(); }

    void canvas() { VERIFY_FACT(whiteCorners(figureOfRow().picture())); }

    void drawnWithin_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QRect>("bounds");
        for (int f = 0; f < figures().size(); ++f) {
            const SmallFigure &figure = figures()[f];
            QTest::addRow("%s, stated extent", figure.name) << f << figure.extent;
            QTest::addRow("%s, part the picture box shows", figure.name) << f << figure.shown;
        }
    }

    // Nothing drawn lies outside; the rest is white.
    void drawnWithin()
    {
        QFETCH(QRect, bounds);
        VERIFY_FACT(drawnInside(figureOfRow().picture(), bounds));
    }

    void colours_data() { figureRows(); }

    void colours()
    {
        VERIFY_FACT(onlyColours(figureOfRow().picture(), {white, navy, red, nearBlack, nearBlack08, nearBlack0C}));
    }

    void markers_data() { pointRows(); }

    // The red centred on the point, a near-black ring on its sides (open at the
    // corners, a diamond round a plus), and nothing else of either colour about it.
    void markers()
    {
        const Point &p = pointOfRow();
        const QImage image = figureOfRow().picture();
        const QRect box = p.marked.core;
        QList<QPoint> inked;
        switch (p.core) {
        case Bar:
        case Square:
            inked = cells(box);
            break;
        case Plus: {
            const QPoint c = p.marked.centre.toPoint();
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
        VERIFY_FACT(markerOn(image, p.marked.centre, inked, red, shapeOf(p.core).ring));
    }

    void letters_data() { pointRows(); }

    // Each letter fills its box, is bold (a 3 x 3 square of ink, no 5 x 5 blot)
    // and leans forward.
    void letters()
    {
        const QRect box = pointOfRow().marked.letter;
        const QImage image = figureOfRow().picture();
        VERIFY_FACT(boldLetter(image, nearBlack, box, 3));
        VERIFY_FACT(leansForward(image, nearBlack, box, 3));
    }

    void solidEdges_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QByteArray>("ends");
        for (int f = 0; f < figures().size(); ++f)
            for (const char *ends : {"DA", "DC", "AB", "BC", "DB"})
                QTest::addRow("%s, %s", figures()[f].name, ends) << f << QByteArray(ends);
    }

    // Each solid edge runs from marker centre to marker centre without a gap, within
    // a pixel of the straight line; under the markers (question 6's DA passes under
    // M) and the letter over DB it may be hidden.
    void solidEdges()
    {
        QFETCH(QByteArray, ends);
        const SmallFigure &figure = figureOfRow();
        VERIFY_FACT(solidEdge(figure.picture(), figure.tetrahedron(), ends.constData(), navy));
    }

    void edgeDB_data() { figureRows(); }

    // DB is the stated column from D's marker to B's, unbroken but where the letter
    // lies over it; beside it no navy but where other edges meet or cross it.
    void edgeDB()
    {
        const SmallFigure &figure = figureOfRow();
        VERIFY_FACT(uprightDB(figure.picture(), figure.tetrahedron(), navy));
    }

    void edgeAC_data() { figureRows(); }

    // AC is dashed, 3 columns drawn and 3 left out: the stated dashes, between the
    // markers of A and C.
    void edgeAC()
    {
        const SmallFigure &figure = figureOfRow();
        VERIFY_FACT(dashedAC(figure.picture(), figure.tetrahedron(), navy));
    }

    void nothingElse_data() { figureRows(); }

    // Red only in the markers' cores, near-black only in the markers and letters,
    // navy only along the six edges.
    void nothingElse()
    {
        const SmallFigure &figure = figureOfRow();
        const QImage image = figure.picture();
        const QList<MarkedPoint> points = figure.marked();
        VERIFY_FACT(onlyWithin(image, red, coresOf(points)));
        VERIFY_FACT(onlyWithin(image, nearBlack, markerBoxesOf(points) << lettersOf(points)));
        VERIFY_FACT(onlyOnEdges(image, figure.tetrahedron(), navy));
    }
};

QTEST_GUILESS_MAIN(TestQuestion6And7Figures)
#include "tst_question6and7figures.moc"
