#include "figurefacts.h"
#include "resources/pictures.h"

#include <QLine>
#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using tetrasec::resources::question5Figure;
using tetrasec::resources::taskFigure;

using namespace pixels;

namespace {

QPointF centre(char vertex)
{
    return tetrahedronVertex(vertex).centre;
}
QRect markerBox(char vertex)
{
    return tetrahedronVertex(vertex).markerBox();
}

// The dots of X, Z and Y, and their letters.
const QRect dotX = boxAt({55.5, 118.5}, {4, 4});
const QRect dotZ = boxAt({91.5, 133.5}, {4, 4});
const QRect dotY = boxAt({160, 151.5}, {5, 4});
const QRect letterX(38, 116, 15, 21);
const QRect letterZ(89, 114, 16, 17);
const QRect letterY(169, 127, 18, 28);

// What the task figure has besides its tetrahedron: the points N, K, M and their letters.
const QList<QRect> taskPoints = {QRect(51, 113, 4, 4),   QRect(97, 90, 4, 4),   QRect(105, 184, 4, 4),
                                 QRect(58, 102, 10, 20), QRect(97, 98, 11, 19), QRect(115, 178, 14, 17)};

// The pixels of the straight line from a to b, one per step of the longer axis.
QList<QPoint> alongLine(QPoint a, QPoint b)
{
    const QPoint d = b - a;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    QList<QPoint> out;
    for (int s = 0; s <= steps; ++s)
        out << QPoint(int(std::lround(a.x() + double(s) * d.x() / steps)),
                      int(std::lround(a.y() + double(s) * d.y() / steps)));
    return out;
}

}

class TestQuestion5Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(question5Figure())); }

    void drawnWithin_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("stated extent") << area(9, 13, 208, 216);
        QTest::newRow("part the picture box shows") << area(0, 0, 220, 228);
    }

    // Nothing drawn lies outside; the rest of the wide canvas is white.
    void drawnWithin()
    {
        QFETCH(QRect, bounds);
        VERIFY_FACT(drawnInside(question5Figure(), bounds));
    }

    void colours()
    {
        VERIFY_FACT(onlyColours(question5Figure(), {white, navy, red, nearBlack, black, nearBlack08, nearBlack0C}));
    }

    // Pixel for pixel the task figure's tetrahedron: the two agree everywhere but
    // at the points and letters that either has of its own, and where the task
    // figure has its points this one shows only the tetrahedron.
    void tetrahedronOfTheTaskFigure()
    {
        const QImage image = question5Figure();
        const QImage task = taskFigure();
        const QList<QRect> own = {dotX, dotZ, dotY, letterX, letterZ, letterY};
        for (const QPoint &p : cells(task.rect())) {
            if (inAny(own, p.x(), p.y()))
                continue;
            if (inAny(taskPoints, p.x(), p.y()))
                QVERIFY2(image.pixel(p) == white || image.pixel(p) == navy, qPrintable(at(p)));
            else
                QVERIFY2(image.pixel(p) == task.pixel(p), qPrintable(at(p)));
        }
    }

    void vertexMarkers_data() { tetrahedronVertexRows(); }

    // A red square of 2 x 2 (A's with a pixel more) in a near-black ring, centred on
    // the vertex.
    void vertexMarkers() { VERIFY_FACT(tetrahedronMarkerOfRow(question5Figure())); }

    void pointDots_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("X") << dotX;
        QTest::newRow("Z") << dotZ;
        QTest::newRow("Y, wider") << dotY;
    }

    // Red without corners, no ring.
    void pointDots()
    {
        QFETCH(QRect, box);
        const QImage image = question5Figure();
        VERIFY_FACT(disc(image, box, red));
        QCOMPARE(boundsOf(image, nearBlack, box.adjusted(-2, -2, 2, 2)), QRect());
    }

    // Y lies on DC: the edge runs unbroken from D's marker into Y's dot, and on from
    // the row below the dot to C's marker.
    void pointYOnDC()
    {
        VERIFY_FACT(followsSegment(question5Figure(), centre('D'), centre('C'), navy, 1.0,
                                   {markerBox('D'), markerBox('C'), dotY}));
    }

    void letters_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRect>("box");
        for (const TetrahedronVertex &v : tetrahedronVertices())
            QTest::newRow(QByteArray(1, v.name).constData()) << nearBlack << v.letter;
        QTest::newRow("X") << black << letterX;
        QTest::newRow("Z") << black << letterZ;
        QTest::newRow("Y") << black << letterY;
    }

    // Each letter fills its box; bold, with no blot.
    void letters()
    {
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        const QImage image = question5Figure();
        VERIFY_FACT(boldLetter(image, colour, box, 4));
    }

    void handLetters_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QList<QLine>>("strokes");
        QTest::newRow("X") << letterX << QList<QLine>{QLine(43, 116, 48, 136), QLine(52, 117, 38, 134)};
        QTest::newRow("Z") << letterZ
                           << QList<QLine>{QLine(91, 115, 104, 117), QLine(103, 118, 89, 127),
                                           QLine(89, 128, 101, 129)};
        QTest::newRow("Y") << letterY
                           << QList<QLine>{QLine(170, 127, 179, 141), QLine(185, 129, 178, 141),
                                           QLine(178, 142, 170, 154)};
    }

    // Black and white only (not anti-aliased); ink all along each stroke, 3 to 4
    // pixels thick across it away from the other strokes.
    void handLetters()
    {
        QFETCH(QRect, box);
        QFETCH(QList<QLine>, strokes);
        const QImage image = question5Figure();
        for (const QPoint &p : cells(box))
            QVERIFY2(image.pixel(p) == black || image.pixel(p) == white, qPrintable(at(p)));
        for (const QLine &stroke : strokes) {
            const QList<QPoint> path = alongLine(stroke.p1(), stroke.p2());
            for (const QPoint &p : path)
                QVERIFY2(image.pixel(p) == black, qPrintable(at(p)));
            const bool steep = std::abs(stroke.dy()) > std::abs(stroke.dx());
            int measured = 0;
            for (qsizetype i = 2; i + 2 < path.size(); ++i) {
                const QPoint p = path[i];
                bool apart = true;
                for (const QLine &other : strokes)
                    if (other != stroke)
                        apart = apart && distanceToSegment(p, other.p1(), other.p2()) > 4.5;
                if (!apart)
                    continue;
                VERIFY_FACT(strokeAcross(image, p, steep ? QPoint(1, 0) : QPoint(0, 1), 3, 4));
                ++measured;
            }
            QVERIFY(measured > 0);
        }
    }

    // DB is the column x 81, unbroken from D's marker to B's, also where AC crosses it.
    void edgeDB()
    {
        const QImage image = question5Figure();
        const int top = markerBox('D').bottom() + 1;
        const int bottom = markerBox('B').top() - 1;
        VERIFY_FACT(unbrokenColumn(image, 81, top, bottom, navy));
        VERIFY_FACT(clearColumn(image, 80, top + 3, bottom - 3, navy));
    }

    // AC is dashed, 3 columns drawn and 3 left out, 28 dashes from x 21-23 to
    // x 183-185, between A's marker and C's.
    void edgeAC()
    {
        // Pixels nearer another edge are that edge's; DB, upright, shows only in its own column.
        const QList<QLineF> others = {QLineF(centre('D'), centre('A')), QLineF(centre('D'), centre('C')),
                                      QLineF(centre('A'), centre('B')), QLineF(centre('B'), centre('C'))};
        // From the column past the task figure's single pixel next to A.
        VERIFY_FACT(dashedEdge(question5Figure(), QLineF(centre('A'), centre('C')), others, 18,
                               markerBox('C').left() - 1, 81, navy, {28, {21, 23}, {183, 185}, 3, 3}));
    }

    // Red only in the markers and dots, black only in the letters X, Z and Y.
    void nothingElse()
    {
        const QImage image = question5Figure();
        VERIFY_FACT(onlyWithin(image, red, tetrahedronMarkerBoxes() << dotX << dotZ << dotY));
        VERIFY_FACT(onlyWithin(image, black, {letterX, letterZ, letterY}));
    }
};

QTEST_GUILESS_MAIN(TestQuestion5Figure)
#include "tst_question5figure.moc"
