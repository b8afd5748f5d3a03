#include "resources/pictures.h"
#include "stepfacts.h"

#include <QTest>

using tetrasec::resources::step2Figure;
using tetrasec::resources::step3Figure;

using namespace pixels;

namespace {

// The drawing of step 2 moves 107 right and 5 up.
const QPoint offset(107, -5);

// Stated centres: the boxed markers on the lines, N1 and K1.
const QPointF N(159.5, 109.5), K(205.5, 86.5), Q(101.5, 138.5);
const QPointF N1(142, 154), K1(237, 192);

// The two grey lines, 2 pixels wide, from end pixel to end pixel.
const QPoint nkFrom(203, 87), nkTo(53, 163);
const QPoint n1k1From(237, 192), n1k1To(40, 114);
const Course nk = penCourse(nkFrom, nkTo), n1k1 = penCourse(n1k1From, n1k1To);

const QList<QPoint> boxedTopLefts = {QPoint(158, 108), QPoint(204, 85), QPoint(212, 179), QPoint(100, 137)};
const QRect qBox = area(92, 111, 108, 129);

const QSet<QRgb> overLines = {red, nearBlack, black};

QList<QRect> boxedRects()
{
    QList<QRect> out;
    for (const QPoint &t : boxedTopLefts)
        out << QRect(t, QSize(4, 4));
    return out;
}

const Changes inBoxed{{}, boxedRects()};

// Where step 3 adds to the drawing of step 2.
const Changes added{{QLineF(nk.a, nk.b), QLineF(n1k1.a, n1k1.b)}, boxedRects() << qBox};

}

class TestStep3Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas()
    {
        // Right of x 328 and below y 227 the canvas stays white.
        VERIFY_FACT(whiteCorners(step3Figure()));
        VERIFY_FACT(drawnInside(step3Figure(), area(0, 0, 328, 227)));
    }

    // The base drawing is the figure of step 2 moved by (107, -5): everything but the
    // additions of step 3 is as it was there.
    void baseDrawing() { VERIFY_FACT(sameOutside(step3Figure(), step2Figure(), offset, added)); }

    // The letters of the base drawing lie over the new lines.
    void lettersOverLines()
    {
        VERIFY_FACT(keptOver(step3Figure(), step2Figure(), offset, {black, nearBlack}, inBoxed));
    }

    void vertexDots_data() { tetrahedronVertexRows(offset); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(step3Figure())); }

    void letters_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRect>("box");
        QTest::newRow("D") << nearBlack << area(196, 8, 206, 19);
        QTest::newRow("A") << nearBlack << area(116, 145, 126, 156);
        QTest::newRow("B") << nearBlack << area(196, 199, 205, 210);
        QTest::newRow("C") << nearBlack << area(305, 200, 315, 211);
        QTest::newRow("N") << black << area(165, 97, 174, 116);
        QTest::newRow("K") << black << area(204, 93, 214, 111);
        QTest::newRow("M") << black << area(222, 173, 235, 189);
        QTest::newRow("N1") << black << area(138, 162, 151, 180);
        QTest::newRow("K1") << black << area(243, 195, 257, 216);
        QTest::newRow("Q") << black << qBox;
    }

    void letters()
    {
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        VERIFY_FACT(inkSpans(step3Figure(), colour, box, 3));
    }

    // Q: heavy, about 19 pixels high, above its marker.
    void letterQ()
    {
        const QImage image = step3Figure();
        QVERIFY(qBox.height() >= 18 && qBox.height() <= 20);
        QVERIFY(qBox.bottom() < boxedTopLefts[3].y());
        VERIFY_FACT(strokesOf(image, black, qBox, 3));
        // A closed bowl: the middle of the letter is white, and black lies on all four sides of it.
        const QPoint middle = qBox.center();
        QCOMPARE(image.pixel(middle), white);
        for (const QPoint &d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            QPoint p = middle;
            while (qBox.contains(p) && image.pixel(p) != black)
                p += d;
            QVERIFY2(qBox.contains(p), "the bowl is open");
        }
    }

    void boxedMarkers_data()
    {
        boxedMarkerRows({
            {"N", boxedTopLefts[0]},
            {"K", boxedTopLefts[1]},
            {"M", boxedTopLefts[2]},
            {"Q", boxedTopLefts[3]},
        });
    }

    // N, K and M are boxed instead of discs, like Q; drawn over the lines.
    void boxedMarkers() { VERIFY_FACT(boxedMarkerOfRow(step3Figure())); }

    void incidence_data()
    {
        incidenceRows({
            {"Q on NK", Q, N, K},
            {"Q on N1K1", Q, N1, K1},
            {"grey NK through K", K, nk.a, nk.b},
            {"grey NK through N", N, nk.a, nk.b},
            {"grey NK through Q", Q, nk.a, nk.b},
            {"grey N1K1 through N1", N1, n1k1.a, n1k1.b},
            {"grey N1K1 through Q", Q, n1k1.a, n1k1.b},
        });
    }

    // The stated points lie on their lines, within 2 pixels.
    void incidence() { VERIFY_FACT(onLineOfRow()); }

    void greyLines_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QPoint>("otherFirst");
        QTest::addColumn<QPoint>("otherLast");
        QTest::newRow("NK") << nkFrom << nkTo << n1k1From << n1k1To;
        QTest::newRow("N1K1") << n1k1From << n1k1To << nkFrom << nkTo;
    }

    // Grey, about 2 pixels wide, from end pixel to end pixel under the markers and
    // letters, and no further.
    void greyLines()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        QFETCH(QPoint, otherFirst);
        QFETCH(QPoint, otherLast);
        const QImage image = step3Figure();
        const Course course = penCourse(first, last);
        QVERIFY(course.alongX());
        VERIFY_FACT(endToEnd(image, course, first, last, grey, 1.5, overLines, 3));
        // Measured away from where the lines cross.
        auto nearOther = [&](QPointF p) { return distanceToSegment(p, QPointF(otherFirst), QPointF(otherLast)) < 6; };
        VERIFY_FACT(aboutTwoWide(image, course, grey, std::min(first.x(), last.x()) + 3,
                                 std::max(first.x(), last.x()) - 3, 5, overLines, 10, nearOther));
    }

    // N1K1 extended covers the side N1-K1 of the grey triangle.
    void n1k1OverTheSide()
    {
        const QImage image = step3Figure();
        const Course side{N1, K1};
        VERIFY_FACT(clearAlong(image, side, int(N1.x()), int(K1.x()), silver, 0.5));
    }

    // BD, x 188, stays navy through the hatching; only the grey lines cross it.
    void edgeBD()
    {
        const QImage image = step3Figure();
        for (int y = 24; y <= 189; ++y) {
            const QRgb c = image.pixel(188, y);
            if (c == navy)
                continue;
            const bool crossing = std::abs(nk.at(188).y() - y) <= 2 || std::abs(n1k1.at(188).y() - y) <= 2;
            QVERIFY2(crossing && (c == grey || c == silver), qPrintable(at(188, y)));
        }
    }

    void onlyTheStatedColours()
    {
        VERIFY_FACT(onlyColours(step3Figure(), {white, red, nearBlack, black, navy, silver, grey}));
    }
};

QTEST_GUILESS_MAIN(TestStep3Figure)
#include "tst_step3figure.moc"
