#include "resources/pictures.h"
#include "stepfacts.h"

#include <QTest>

using tetrasec::resources::step3Figure;
using tetrasec::resources::step4Figure;

using namespace pixels;

namespace {

// Stated centres of the vertices, markers and K1.
const QPointF A(121.5, 137.5), B(187.5, 191.5), C(296.5, 192.5);
const QPointF Q(101.5, 138.5), M(213.5, 180.5), K1(237, 192);
const QRect discL(136, 148, 4, 4), discM1(244, 190, 4, 4);
const QRect lBox = area(138, 127, 152, 144), m1Box = area(244, 170, 267, 188);

// QM, 2 pixels wide, from Q (104, 138) to M1 (243, 191).
const QPoint qmFrom(104, 138), qmTo(243, 191);
const Course qm = penCourse(qmFrom, qmTo);

const QSet<QRgb> overLines = {red, nearBlack, black};

// Where step 4 adds to the figure of step 3.
const Changes added{{QLineF(qm.a, qm.b)}, {discL, discM1, lBox, m1Box}};

}

class TestStep4Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas()
    {
        VERIFY_FACT(whiteCorners(step4Figure()));
        VERIFY_FACT(drawnInside(step4Figure(), area(0, 0, 328, 227)));
    }

    // The figure of step 3 with the additions of step 4 and nothing else changed.
    void stepThreeUnderneath() { VERIFY_FACT(sameOutside(step4Figure(), step3Figure(), QPoint(), added)); }

    // The markers and letters of step 3 lie over QM (it passes M's marker and letter and
    // the letter A).
    void marksOverTheLine() { VERIFY_FACT(keptOver(step4Figure(), step3Figure(), QPoint(), overLines)); }

    void vertexDots_data() { tetrahedronVertexRows(QPoint(107, -5)); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(step4Figure())); }

    // Dashed from Q to L in the stated columns, solid from L to M1, under the markers.
    void lineQM()
    {
        const QImage image = step4Figure();
        QCOMPARE(image.pixel(qmFrom), purple);
        QCOMPARE(image.pixel(qmTo), purple);
        const QList<QPair<int, int>> drawn = {{104, 110}, {113, 118}, {121, 125}, {129, 133}, {136, 244}};
        for (int x = 98; x <= 250; ++x) {
            const bool on = std::any_of(drawn.begin(), drawn.end(),
                                        [&](const QPair<int, int> &r) { return x >= r.first && x <= r.second; });
            VERIFY_FACT(on ? drawnAlong(image, qm, x, x, purple, 1.5, overLines)
                           : clearAlong(image, qm, x, x, purple, 1.5));
        }
    }

    // About 2 pixels wide.
    void widthOfQM()
    {
        QVERIFY(qm.alongX());
        VERIFY_FACT(aboutTwoWide(step4Figure(), qm, purple, 140, 240, 4, overLines, 15));
    }

    void discs_data() { boxRows("box", {{"L", discL}, {"M1", discM1}}); }

    void discs()
    {
        QFETCH(QRect, box);
        VERIFY_FACT(disc(step4Figure(), box, red));
    }

    // The boxed markers of step 3 stay.
    void boxedMarkers_data()
    {
        boxedMarkerRows({
            {"N", QPoint(158, 108)},
            {"K", QPoint(204, 85)},
            {"M", QPoint(212, 179)},
            {"Q", QPoint(100, 137)},
        });
    }

    void boxedMarkers() { VERIFY_FACT(boxedMarkerOfRow(step4Figure())); }

    // L: heavy, 18 pixels high, a stem at the left and a foot along the bottom.
    void letterL()
    {
        const QImage image = step4Figure();
        VERIFY_FACT(boldLetter(image, black, lBox, 4));
        QCOMPARE(lBox.height(), 18);
        const QRect upperRight(QPoint(lBox.center().x(), lBox.top()), QPoint(lBox.right(), lBox.bottom() - 4));
        QCOMPARE(boundsOf(image, black, upperRight), QRect());
        QVERIFY(solidSquare(image, black, area(lBox.right() - 4, lBox.bottom() - 3, lBox.right(), lBox.bottom()), 3));
    }

    // M1: a heavy M and, past a white column, a small 1 at its lower right.
    void lettersM1()
    {
        const QImage image = step4Figure();
        VERIFY_FACT(inkSpans(image, black, m1Box, 4));
        int split = m1Box.right();
        while (split > m1Box.left() && !boundsOf(image, black, QRect(split, m1Box.top(), 1, m1Box.height())).isNull())
            --split;
        const QRect m = boundsOf(image, black, QRect(QPoint(m1Box.left(), m1Box.top()), QPoint(split, m1Box.bottom())));
        const QRect one = boundsOf(image, black, QRect(QPoint(split, m1Box.top()), m1Box.bottomRight()));
        QVERIFY(split > m1Box.center().x());
        QVERIFY(m.height() >= 16);
        QVERIFY(solidSquare(image, black, m, 3));
        QVERIFY(one.top() >= m.top() + 4);
        QVERIFY(one.bottom() >= m.bottom());
        QVERIFY(one.height() < m.height());
    }

    void incidence_data()
    {
        incidenceRows({
            {"L on AB", middleOf(discL), A, B},
            {"L on QM", middleOf(discL), qm.a, qm.b},
            {"M1 on BC", middleOf(discM1), B, C},
            {"M1 on QM", middleOf(discM1), qm.a, qm.b},
            {"M on QM", M, qm.a, qm.b},
            {"Q on QM", Q, qm.a, qm.b},
        });
    }

    void incidence() { VERIFY_FACT(onLineOfRow()); }

    // M1 stands 8 pixels right of K1 on BC.
    void m1BesideK1()
    {
        QVERIFY(std::abs(middleOf(discM1).x() - K1.x() - 8) <= 1);
        QVERIFY(std::abs(middleOf(discM1).y() - K1.y()) <= 1);
    }

    void onlyTheStatedColours()
    {
        VERIFY_FACT(onlyColours(step4Figure(), {white, red, nearBlack, black, navy, silver, grey, purple}));
    }
};

QTEST_GUILESS_MAIN(TestStep4Figure)
#include "tst_step4figure.moc"
