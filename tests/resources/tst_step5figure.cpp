#include "resources/pictures.h"
#include "stepfacts.h"

#include <QTest>

using tetrasec::resources::step3Figure;
using tetrasec::resources::step4Figure;
using tetrasec::resources::step5Figure;

using namespace pixels;

namespace {

// Markers: the corners of the section, N's new place, and what step 4 had there.
const QRect boxL(136, 148, 4, 4), boxM1(242, 190, 4, 4), boxK2(187, 37, 4, 4), boxN(155, 109, 4, 4);
const QRect oldN(158, 108, 4, 4), oldDiscM1(244, 190, 4, 4);
const QPointF A(121.5, 137.5), B(187.5, 191.5), C(296.5, 192.5), K(205.5, 86.5);

// Letters: those of step 4 that go, and the purple ones that come.
const QRect oldL = area(138, 127, 152, 144), oldM1 = area(244, 170, 267, 188);
const QRect newL = area(132, 130, 139, 142), newM1 = area(248, 179, 263, 189), newOne = area(262, 185, 263, 189);
const QRect letterK = area(192, 25, 200, 38), letterTwo = area(200, 33, 206, 41);

// The sides L-K2 and K2-M1 run between the marker centres.
const Course sideLK2{middleOf(boxL), middleOf(boxK2)};
const Course sideK2M1{middleOf(boxK2), middleOf(boxM1)};

const QSet<QRgb> overLines = {red, nearBlack, black, purple};

bool onSide(QPoint p, double reach)
{
    return nearSegment(p, sideLK2.a, sideLK2.b, reach) || nearSegment(p, sideK2M1.a, sideK2M1.b, reach);
}

// The markers and letters that step 5 changes, and those with the new sides.
const Changes changedMark{{},
                          {boxL, boxM1, boxK2, boxN, oldN, oldDiscM1, oldL, oldM1, newL, newM1, letterK | letterTwo}};
const Changes changed{{QLineF(sideLK2.a, sideLK2.b), QLineF(sideK2M1.a, sideK2M1.b)}, changedMark.boxes};

}

class TestStep5Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas()
    {
        VERIFY_FACT(whiteCorners(step5Figure()));
        VERIFY_FACT(drawnInside(step5Figure(), area(0, 0, 328, 227)));
    }

    // The figure of step 4 with the changes of step 5 and nothing else; the dashed
    // part of QM stays.
    void stepFourUnderneath() { VERIFY_FACT(sameOutside(step5Figure(), step4Figure(), QPoint(), changed)); }

    // Markers and letters of step 4 that stay lie over the new sides (K2-M1 runs
    // through K's letter).
    void marksOverTheSides()
    {
        const QImage image = step5Figure();
        VERIFY_FACT(keptOver(image, step4Figure(), QPoint(), {black, nearBlack, red}, changedMark));
        QVERIFY(boundsOf(image, purple, area(204, 93, 214, 111)).isValid());
    }

    // The black L and M1 are gone: what lay under them shows again, with the new
    // purple lines and letters over it.
    void oldLettersRemoved_data() { boxRows("box", {{"L", oldL}, {"M1", oldM1}}); }

    void oldLettersRemoved()
    {
        QFETCH(QRect, box);
        const QImage image = step5Figure();
        const QImage under = step3Figure();
        for (const QPoint &p : cells(box)) {
            QVERIFY2(image.pixel(p) != black, qPrintable(at(p)));
            QVERIFY2(image.pixel(p) == under.pixel(p) || image.pixel(p) == purple, qPrintable(at(p)));
        }
    }

    // N's marker has moved 3 left and 1 down: nothing of the old one is left, and the
    // grey line NK shows where it stood.
    void oldNGone()
    {
        const QImage image = step5Figure();
        QCOMPARE(boxN.topLeft(), oldN.topLeft() + QPoint(-3, 1));
        bool greySeen = false;
        for (const QPoint &p : cells(oldN)) {
            if (boxN.contains(p))
                continue;
            QVERIFY2(image.pixel(p) != red && image.pixel(p) != black, qPrintable(at(p)));
            greySeen = greySeen || image.pixel(p) == grey;
        }
        QVERIFY(greySeen);
    }

    // M1's marker stands 2 pixels left of its disc of step 4; the disc is gone and BC
    // shows again beside the marker.
    void oldDiscM1Gone()
    {
        const QImage image = step5Figure();
        QCOMPARE(boxM1.topLeft(), oldDiscM1.topLeft() + QPoint(-2, 0));
        for (const QPoint &p : cells(oldDiscM1))
            if (!boxM1.contains(p))
                QVERIFY2(image.pixel(p) != red, qPrintable(at(p)));
        QCOMPARE(image.pixel(246, 192), navy);
        QCOMPARE(image.pixel(247, 192), navy);
    }

    void boxedMarkers_data()
    {
        boxedMarkerRows({
            {"N, moved", boxN.topLeft(), red},
            {"K", QPoint(204, 85), red},
            {"M", QPoint(212, 179), red},
            {"Q", QPoint(100, 137), red},
            {"L", boxL.topLeft(), purple},
            {"M1", boxM1.topLeft(), purple},
            {"K2", boxK2.topLeft(), purple},
        });
    }

    void boxedMarkers() { VERIFY_FACT(boxedMarkerOfRow(step5Figure())); }

    void vertexDots_data() { tetrahedronVertexRows(QPoint(107, -5)); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(step5Figure())); }

    void sides_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("L-K2") << sideLK2.a << sideLK2.b;
        QTest::newRow("K2-M1") << sideK2M1.a << sideK2M1.b;
    }

    // Purple, about 2 pixels wide, from marker centre to marker centre.
    void sides()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const QImage image = step5Figure();
        const Course course{from, to};
        VERIFY_FACT(drawnAlong(image, course, course.first(), course.last(), purple, 1.5, overLines));
        VERIFY_FACT(aboutTwoWide(image, course, purple, std::min(course.first(), course.last()) + 4,
                                 std::max(course.first(), course.last()) - 4, 4, overLines, 15));
    }

    void incidence_data()
    {
        incidenceRows({
            {"K2 on BD", middleOf(boxK2), QPointF(188, 24), QPointF(188, 189)},
            {"N on L-K2", middleOf(boxN), sideLK2.a, sideLK2.b},
            {"K on K2-M1", K, sideK2M1.a, sideK2M1.b},
            {"K2 on M1K", middleOf(boxK2), middleOf(boxM1), K},
            {"L on AB", middleOf(boxL), A, B},
            {"M1 on BC", middleOf(boxM1), B, C},
        });
    }

    // The stated centres lie on their lines, within 2 pixels.
    void incidence() { VERIFY_FACT(onLineOfRow()); }

    // K2: a K and a 2 in purple with 2-pixel strokes, right of BD below D.
    void lettersK2()
    {
        const QImage image = step5Figure();
        auto ignore = [](QPoint p) { return onSide(p, 1.6) || boxK2.contains(p); };
        VERIFY_FACT(inkSpans(image, purple, letterK | letterTwo, 7, ignore));
        // Above the 2 only the K; right of the K only the 2.
        QCOMPARE(boundsOf(image, purple, area(191, 20, 212, letterTwo.top() - 1)),
                 area(192, 25, 200, letterTwo.top() - 1));
        QCOMPARE(boundsOf(image, purple, area(letterK.right() + 1, 20, 212, 46)),
                 area(letterK.right() + 1, 33, 206, 41));
        QCOMPARE(boundsOf(image, purple, area(194, letterK.bottom() + 1, 212, 46)).left(), letterTwo.left());
        for (const QRect &r : {letterK, letterTwo})
            VERIFY_FACT(strokesOf(image, purple, r, 2));
        QVERIFY(letterK.top() > 19 && letterK.left() > 188);  // D ends at row 19, BD is x 188
    }

    // L and M1 in purple, with 2-pixel strokes; the M 11 pixels high and the 1 a short
    // stroke.
    void lettersLAndM1()
    {
        const QImage image = step5Figure();
        auto ignore = [](QPoint p) { return onSide(p, 1.6) || boxL.contains(p) || boxM1.contains(p); };
        VERIFY_FACT(inkSpans(image, purple, newL, 4, ignore));
        VERIFY_FACT(inkSpans(image, purple, newM1, 4, ignore));
        const QRect m = boundsOf(image, purple,
                                 QRect(QPoint(newM1.left(), newM1.top()), QPoint(newOne.left() - 1, newM1.bottom())));
        QCOMPARE(m.height(), 11);
        for (const QPoint &p : cells(newOne))
            QVERIFY2(image.pixel(p) == purple, qPrintable(at(p)));
        QCOMPARE(boundsOf(image, purple, area(newOne.left(), newM1.top(), newM1.right() + 4, newM1.bottom())), newOne);
        for (const QRect &r : {newL, m})
            VERIFY_FACT(strokesOf(image, purple, r, 2));
    }

    void onlyTheStatedColours()
    {
        VERIFY_FACT(onlyColours(step5Figure(), {white, red, nearBlack, black, navy, silver, grey, purple}));
    }
};

QTEST_GUILESS_MAIN(TestStep5Figure)
#include "tst_step5figure.moc"
