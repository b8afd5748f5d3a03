#include "resources/pictures.h"
#include "stepfacts.h"

#include <QTest>

using tetrasec::resources::step2Figure;
using tetrasec::resources::taskFigure;

using namespace pixels;

namespace {

// Vertex centres, the points N1 and K1, and the discs of the figure.
const QPointF D(80.5, 26.5), A(14.5, 142.5), B(80.5, 196.5), C(189.5, 197.5);
const QPoint N1(35, 159), K1(130, 197);
const QRect discN(51, 113, 4, 4), discK(97, 90, 4, 4), discM(105, 184, 4, 4);

// The grey sides of the triangle DN1K1.
const QList<QLineF> greySides = {QLineF(80, 29, 35, 159), QLineF(82, 30, 130, 198), QLineF(35, 159, 130, 197)};

bool nearGreySide(QPointF p, double reach)
{
    return std::any_of(greySides.begin(), greySides.end(),
                       [&](const QLineF &l) { return distanceToSegment(p, l.p1(), l.p2()) <= reach; });
}

// Markers and letters are drawn over the lines.
const QSet<QRgb> overLines = {red, nearBlack, black};

struct Gap {
    int x0, x1;
};

}

Q_DECLARE_METATYPE(QList<Gap>)

class TestStep2Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() { VERIFY_FACT(whiteCorners(step2Figure())); }

    void vertexDots_data() { tetrahedronVertexRows(); }

    void vertexDots() { VERIFY_FACT(tetrahedronMarkerOfRow(step2Figure())); }

    void pointDiscs_data() { boxRows("box", {{"N", discN}, {"K", discK}, {"M", discM}}); }

    // Red over the grey lines and hatching, no rim.
    void pointDiscs()
    {
        QFETCH(QRect, box);
        const QImage image = step2Figure();
        VERIFY_FACT(disc(image, box, red));
        for (int y = box.top() - 1; y <= box.bottom() + 1; ++y)
            for (int x = box.left() - 1; x <= box.right() + 1; ++x)
                QVERIFY2(image.pixel(x, y) != nearBlack, qPrintable(at(x, y)));
    }

    // N1 and K1 are where the grey lines meet the edges (greySides ends there): no
    // marker there.
    void noMarkerAtN1AndK1()
    {
        const QImage image = step2Figure();
        for (const QPoint &p : {N1, K1})
            QCOMPARE(boundsOf(image, red, QRect(p - QPoint(4, 4), QSize(9, 9))), QRect());
    }

    // The stated points lie where the figure says, within 2 pixels.
    void incidence_data()
    {
        incidenceRows({
            {"N1 on AB", QPointF(N1), A, B},
            {"K1 on BC", QPointF(K1), B, C},
            {"DN1 through N", middleOf(discN), QPointF(80, 29), QPointF(N1)},
            {"DK1 through K", middleOf(discK), QPointF(82, 30), QPointF(130, 198)},
            {"DN1 from D", D, QPointF(80, 29), QPointF(N1)},
            {"DK1 from D", D, QPointF(82, 30), QPointF(130, 198)},
            {"DK1 across BC at K1", QPointF(K1), QPointF(82, 30), QPointF(130, 198)},
        });
    }

    void incidence() { VERIFY_FACT(onLineOfRow()); }

    void greySides_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<int>("clearStep");  // a step with nothing else near the line
        QTest::newRow("DN1") << QPoint(80, 29) << N1 << 68;
        QTest::newRow("DK1") << QPoint(82, 30) << QPoint(130, 198) << 68;
        QTest::newRow("N1K1") << N1 << K1 << 90;
    }

    // Light grey, one pixel wide, straight from end pixel to end pixel (under the
    // markers and letters), and no further.
    void greySides()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        QFETCH(int, clearStep);
        const QImage image = step2Figure();
        const Course course{first, last};
        VERIFY_FACT(endToEnd(image, course, first, last, silver, 0.5, overLines, 2));
        QCOMPARE(runAcross(image, course, clearStep, silver), 1);
    }

    // The grey lines are drawn over the navy where they cross it: at N1 on AB, at K1
    // on BC (both grey, greySides) and where N1K1 crosses BD. BD is unbroken by the
    // hatching.
    void greyOverNavy()
    {
        const QImage image = step2Figure();
        // AB and BC go on right beside N1 and K1.
        const Course ab{QPointF(17, 144), QPointF(79, 195)};
        QCOMPARE(onCourse(image, ab, N1.x() - 5), navy);
        QCOMPARE(onCourse(image, ab, N1.x() + 5), navy);
        QCOMPARE(image.pixel(K1 + QPoint(-2, 0)), navy);
        QCOMPARE(image.pixel(K1 + QPoint(2, 0)), navy);
        const Course base{QPointF(N1), QPointF(K1)};
        const double crossing = base.at(81).y();
        for (int y = 29; y <= 194; ++y) {
            const QRgb c = image.pixel(81, y);
            if (std::abs(y - crossing) <= 0.5)
                QVERIFY2(c == silver, qPrintable(at(81, y)));
            else
                QVERIFY2(c == navy, qPrintable(at(81, y)));
        }
    }

    void hatching_data()
    {
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<QPoint>("right");
        QTest::addColumn<int>("crossesBDAt");  // about; 0: right of BD only
        QTest::addColumn<QList<Gap>>("gaps");
        QTest::newRow("1") << QPoint(74, 48) << QPoint(85, 44) << 45 << QList<Gap>{};
        QTest::newRow("2") << QPoint(71, 58) << QPoint(87, 51) << 53 << QList<Gap>{};
        QTest::newRow("3") << QPoint(66, 72) << QPoint(90, 62) << 65 << QList<Gap>{};
        QTest::newRow("4") << QPoint(62, 85) << QPoint(93, 73) << 77 << QList<Gap>{};
        QTest::newRow("5") << QPoint(57, 97) << QPoint(97, 85) << 89 << QList<Gap>{};
        QTest::newRow("6") << QPoint(69, 104) << QPoint(98, 98) << 101 << QList<Gap>{};
        QTest::newRow("7, broken at N") << QPoint(49, 121) << QPoint(96, 111) << 114 << QList<Gap>{{57, 68}};
        QTest::newRow("8") << QPoint(46, 138) << QPoint(106, 123) << 130 << QList<Gap>{};
        QTest::newRow("9, broken at AC") << QPoint(38, 156) << QPoint(109, 140) << 146 << QList<Gap>{{44, 49}};
        QTest::newRow("10, broken at AC") << QPoint(60, 165) << QPoint(114, 151) << 158 << QList<Gap>{{71, 76}};
        QTest::newRow("11, broken at AC") << QPoint(85, 176) << QPoint(119, 162) << 0 << QList<Gap>{{94, 105}};
        QTest::newRow("12") << QPoint(101, 181) << QPoint(114, 177) << 0 << QList<Gap>{};
    }

    // Each stroke: light grey from its left end to its right end, rising to the right,
    // with its stated breaks; a stroke across BD stops at x 76-80 and goes on from
    // x 82-84, leaving BD navy (greyOverNavy).
    void hatching()
    {
        QFETCH(QPoint, left);
        QFETCH(QPoint, right);
        QFETCH(int, crossesBDAt);
        QFETCH(QList<Gap>, gaps);
        const QImage image = step2Figure();
        const Course course{left, right};
        QVERIFY(course.alongX() && right.y() < left.y());

        auto inGap = [&](int x) {
            return std::any_of(gaps.begin(), gaps.end(), [&](const Gap &g) { return x >= g.x0 && x <= g.x1; });
        };
        const bool crossesBD = crossesBDAt != 0;
        if (crossesBD)
            QVERIFY2(std::abs(course.at(81).y() - crossesBDAt) <= 2, "crosses BD elsewhere");
        for (int x = left.x(); x <= right.x(); ++x) {
            if (!inGap(x) && crossesBD && x >= 76 && x <= 84)
                continue;
            VERIFY_FACT(inGap(x) ? clearAlong(image, course, x, x, silver, 1.0)
                                 : drawnAlong(image, course, x, x, silver, 0.5, overLines));
        }
        for (const Gap &g : gaps) {
            QVERIFY(hasNear(image, course, g.x0 - 1, silver, 0.5));
            QVERIFY(hasNear(image, course, g.x1 + 1, silver, 0.5));
        }
        if (crossesBD) {
            int stop = 80;
            while (stop >= 76 && !hasNear(image, course, stop, silver, 0.5))
                --stop;
            int resume = 82;
            while (resume <= 84 && !hasNear(image, course, resume, silver, 0.5))
                ++resume;
            QVERIFY2(stop >= 76, qPrintable(QString("stops at %1").arg(stop)));
            QVERIFY2(resume <= 84, qPrintable(QString("goes on from %1").arg(resume)));
            VERIFY_FACT(clearAlong(image, course, stop + 1, resume - 1, silver, 1.0));
        }
        // It runs no further than its ends (where no grey side lies beside them).
        for (int x : {left.x() - 2, right.x() + 2}) {
            if (nearGreySide(course.at(x), 1.5))
                continue;
            VERIFY_FACT(clearAlong(image, course, x, x, silver, 0.5));
        }
    }

    void pointLetters_data()
    {
        QTest::addColumn<QRect>("capital");
        QTest::addColumn<QRect>("one");
        QTest::addColumn<QRect>("bar");
        QTest::newRow("N1") << area(31, 167, 40, 182) << area(43, 177, 44, 185) << area(37, 179, 42, 180);
        QTest::newRow("K1") << area(136, 200, 146, 219) << area(149, 215, 150, 221) << area(144, 217, 148, 218);
    }

    // The capital with heavy strokes in its box; the 1 a stroke two pixels wide, joined
    // to the capital by a bar two pixels high.
    void pointLetters()
    {
        QFETCH(QRect, capital);
        QFETCH(QRect, one);
        QFETCH(QRect, bar);
        const QImage image = step2Figure();
        const QRect whole = capital | one;
        VERIFY_FACT(inkSpans(image, black, whole, 4));
        // Left of the 1, only the capital and the bar.
        const QRect capitalSide(QPoint(whole.left() - 4, whole.top() - 4), QPoint(capital.right(), whole.bottom() + 4));
        QCOMPARE(boundsOf(image, black, capitalSide), capital);
        VERIFY_FACT(strokesOf(image, black, capital, 3));
        for (const QPoint &p : cells(one) + cells(bar))
            QVERIFY2(image.pixel(p) == black, qPrintable(at(p)));
        for (int y = whole.top(); y <= whole.bottom(); ++y) {
            for (int x = capital.right() + 1; x < one.left(); ++x)
                QVERIFY2((image.pixel(x, y) == black) == (y >= bar.top() && y <= bar.bottom()), qPrintable(at(x, y)));
        }
        QCOMPARE(bar.height(), 2);
        QCOMPARE(one.width(), 2);
    }

    // It is the task figure with the grey lines, the hatching and N1 and K1 added.
    // The hatching leaves the navy alone; the grey sides cover it only where they cross it.
    void taskFigureUnderneath()
    {
        const QImage image = step2Figure();
        const QImage task = taskFigure();
        const QRect letters = area(31, 167, 44, 185) | area(136, 200, 150, 221);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb got = image.pixel(x, y);
                const QRgb was = task.pixel(x, y);
                if (got == was)
                    continue;
                if (letters.contains(x, y) && got == black)
                    continue;
                QVERIFY2(got == silver, qPrintable(at(x, y)));
                QVERIFY2(was == white || (was == navy && nearGreySide(QPointF(x, y), 1.0)), qPrintable(at(x, y)));
            }
    }

    void onlyTheStatedColours()
    {
        VERIFY_FACT(onlyColours(step2Figure(), {white, red, nearBlack, black, navy, silver}));
    }
};

QTEST_GUILESS_MAIN(TestStep2Figure)
#include "tst_step2figure.moc"
