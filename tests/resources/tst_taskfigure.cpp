#include "resources/pictures.h"
#include "tests/resources/figurefacts.h"

#include <QLineF>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using tetrasec::resources::taskFigure;

using namespace pixels;

namespace {

// The plain vertex dot: a 2 x 2 red centre and its rim, the 4 x 4 square around it
// without the centre and the corners.
QList<QPoint> centreAt(int x, int y) {
    return {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)};
}
QList<QPoint> rimAround(int x, int y) {
    return {QPoint(x, y - 1),     QPoint(x + 1, y - 1), QPoint(x - 1, y),     QPoint(x + 2, y),
            QPoint(x - 1, y + 1), QPoint(x + 2, y + 1), QPoint(x, y + 2),     QPoint(x + 1, y + 2)};
}

// Where each kind of mark may lie.
const QList<QRect> vertexDotAreas = {QRect(QPoint(79, 25), QPoint(82, 28)), QRect(QPoint(13, 140), QPoint(16, 144)),
                                     QRect(QPoint(79, 195), QPoint(82, 198)),
                                     QRect(QPoint(188, 196), QPoint(191, 199))};
const QList<QRect> pointDotAreas = {QRect(51, 113, 4, 4), QRect(97, 90, 4, 4), QRect(105, 184, 4, 4)};
const QList<QRect> vertexLetterAreas = {QRect(89, 13, 11, 12), QRect(9, 150, 11, 12), QRect(89, 204, 10, 12),
                                        QRect(198, 205, 11, 12)};
const QList<QRect> pointLetterAreas = {QRect(58, 102, 10, 20), QRect(97, 98, 11, 19), QRect(115, 178, 14, 17)};
const QList<QLineF> solidEdges = {
    QLineF(79, 29, 16, 140), QLineF(81, 29, 81, 194), QLineF(82, 29, 188, 195),
    QLineF(17, 144, 79, 195), QLineF(83, 197, 187, 198),
};
const QLineF hiddenEdge(17, 143, 185, 196);

bool dashColumn(int x) { return x == 17 || (x >= 21 && x <= 185 && (x - 21) % 6 < 3); }

}

class TestTaskFigure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = taskFigure();
        QCOMPARE(image.size(), QSize(222, 233));
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(image.pixel(0, 0), white);
        QCOMPARE(image.pixel(221, 232), white);
        QCOMPARE(taskFigure().cacheKey(), image.cacheKey());
    }

    void vertexDots_data() {
        QTest::addColumn<QList<QPoint>>("centre");
        QTest::addColumn<QList<QPoint>>("rim");
        QTest::newRow("D") << centreAt(80, 26) << rimAround(80, 26);
        QTest::newRow("A, one red pixel more")
            << (centreAt(14, 142) << QPoint(15, 141))
            << QList<QPoint>{QPoint(15, 140), QPoint(14, 141), QPoint(16, 141), QPoint(13, 142), QPoint(16, 142),
                             QPoint(13, 143), QPoint(16, 143), QPoint(14, 144), QPoint(15, 144)};
        QTest::newRow("B") << centreAt(80, 196) << rimAround(80, 196);
        QTest::newRow("C") << centreAt(189, 197) << rimAround(189, 197);
    }

    // Red centre, near-black rim, and nothing of either colour elsewhere in the dot's square.
    void vertexDots() {
        QFETCH(QList<QPoint>, centre);
        QFETCH(QList<QPoint>, rim);
        const QImage image = taskFigure();
        QRect square;
        for (const QPoint &p : centre) {
            QVERIFY2(image.pixel(p) == red, qPrintable(at(p.x(), p.y())));
            square |= QRect(p, QSize(1, 1));
        }
        for (const QPoint &p : rim) {
            QVERIFY2(image.pixel(p) == nearBlack, qPrintable(at(p.x(), p.y())));
            square |= QRect(p, QSize(1, 1));
        }
        QCOMPARE(square.width(), 4);
        for (int y = square.top() - 1; y <= square.bottom() + 1; ++y) {
            for (int x = square.left() - 1; x <= square.right() + 1; ++x) {
                if (centre.contains(QPoint(x, y)) || rim.contains(QPoint(x, y)))
                    continue;
                const QRgb c = image.pixel(x, y);
                QVERIFY2(c != red && c != nearBlack, qPrintable(at(x, y)));
            }
        }
    }

    void pointDots_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("N") << QPoint(51, 113);
        QTest::newRow("K") << QPoint(97, 90);
        QTest::newRow("M") << QPoint(105, 184);
    }

    // 4 x 4 red without the corners; no rim, white all round.
    void pointDots() {
        QFETCH(QPoint, topLeft);
        const QImage image = taskFigure();
        for (int j = -1; j <= 4; ++j) {
            for (int i = -1; i <= 4; ++i) {
                const bool inside = i >= 0 && i <= 3 && j >= 0 && j <= 3;
                const bool corner = (i == 0 || i == 3) && (j == 0 || j == 3);
                const QPoint p = topLeft + QPoint(i, j);
                QVERIFY2(image.pixel(p) == (inside && !corner ? red : white), qPrintable(at(p.x(), p.y())));
            }
        }
    }

    void obliqueEdges_data() {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        QTest::newRow("DA") << QPoint(79, 29) << QPoint(16, 140);
        QTest::newRow("DC") << QPoint(82, 29) << QPoint(188, 195);
        QTest::newRow("AB") << QPoint(17, 144) << QPoint(79, 195);
    }

    // Navy from end to end, within half a pixel of the straight line, one pixel wide,
    // and stopping at its end pixels.
    void obliqueEdges() {
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        const QImage image = taskFigure();
        const QPoint d = last - first;
        const bool alongX = std::abs(d.x()) >= std::abs(d.y());
        const int steps = alongX ? std::abs(d.x()) : std::abs(d.y());
        for (int s = -1; s <= steps + 1; ++s) {
            const double t = double(s) / steps;
            const double fx = first.x() + t * d.x();
            const double fy = first.y() + t * d.y();
            int hits = 0;
            bool onLine = false;
            for (int o = -1; o <= 1; ++o) {
                const int x = alongX ? int(std::lround(fx)) : int(std::lround(fx)) + o;
                const int y = alongX ? int(std::lround(fy)) + o : int(std::lround(fy));
                if (image.pixel(x, y) != navy)
                    continue;
                ++hits;
                if (std::abs((alongX ? y - fy : x - fx)) <= 0.5)
                    onLine = true;
            }
            if (s < 0 || s > steps) {
                QVERIFY2(hits == 0, qPrintable(QString("drawn beyond its end, step %1").arg(s)));
                continue;
            }
            QVERIFY2(onLine, qPrintable(QString("gap at step %1").arg(s)));
            if (s >= 5 && s <= steps - 5)
                QVERIFY2(hits == 1, qPrintable(QString("not one pixel wide at step %1").arg(s)));
        }
        QCOMPARE(image.pixel(first), navy);
        QCOMPARE(image.pixel(last), navy);
    }

    // DB is one unbroken column, also where the dashed AC crosses it.
    void edgeDB() {
        const QImage image = taskFigure();
        for (int y = 29; y <= 194; ++y)
            QVERIFY2(image.pixel(81, y) == navy, qPrintable(at(81, y)));
        QCOMPARE(image.pixel(81, 28), nearBlack);
        QCOMPARE(image.pixel(81, 195), nearBlack);
        for (int y = 30; y <= 193; ++y)
            QVERIFY2(image.pixel(80, y) != navy, qPrintable(at(80, y)));
    }

    // BC steps from row 197 to row 198 between x 175 and 176.
    void edgeBC() {
        const QImage image = taskFigure();
        for (int x = 83; x <= 187; ++x) {
            const bool upper = x <= 175;
            QVERIFY2(image.pixel(x, 197) == (upper ? navy : white), qPrintable(at(x, 197)));
            QVERIFY2(image.pixel(x, 198) == (upper ? white : navy), qPrintable(at(x, 198)));
            if (upper)   // the dashed AC ends in row 196 further right
                QVERIFY2(image.pixel(x, 196) == white, qPrintable(at(x, 196)));
            QVERIFY2(image.pixel(x, 199) == white, qPrintable(at(x, 199)));
        }
        QCOMPARE(image.pixel(82, 197), nearBlack);
        QCOMPARE(image.pixel(188, 198), nearBlack);
    }

    // AC: the line's pixel in columns 17 and 21-23, 27-29, ..., 183-185; nothing near the
    // line in the gaps.
    void edgeAC() {
        const QImage image = taskFigure();
        int dashColumns = 0;
        for (int x = 17; x <= 185; ++x) {
            const double fy = 143 + 53.0 * (x - 17) / 168;
            const int y = int(std::lround(fy));
            if (dashColumn(x)) {
                ++dashColumns;
                const bool tie = std::abs(fy - std::floor(fy) - 0.5) < 1e-9;
                const bool drawn = image.pixel(x, y) == navy || (tie && image.pixel(x, y - 1) == navy);
                QVERIFY2(drawn, qPrintable(QString("column %1 not drawn").arg(x)));
            } else {
                for (int yy = y - 1; yy <= y + 1; ++yy)
                    QVERIFY2(image.pixel(x, yy) != navy, qPrintable(QString("column %1 drawn").arg(x)));
            }
        }
        QCOMPARE(dashColumns, 1 + 28 * 3);
    }

    void letters_data() {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("slanted");
        QTest::newRow("D") << nearBlack << QRect(89, 13, 11, 12) << true;
        QTest::newRow("A") << nearBlack << QRect(9, 150, 11, 12) << true;
        QTest::newRow("B") << nearBlack << QRect(89, 204, 10, 12) << true;
        QTest::newRow("C") << nearBlack << QRect(198, 205, 11, 12) << true;
        QTest::newRow("N") << black << QRect(58, 102, 10, 20) << false;
        QTest::newRow("K") << black << QRect(97, 98, 11, 19) << false;
        QTest::newRow("M") << black << QRect(115, 178, 14, 17) << false;
    }

    // Each letter fills its box exactly, with bold strokes (a 3 x 3 square of ink
    // somewhere, no 5 x 5 blot); the vertex letters lean forward.
    void letters() {
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        QFETCH(bool, slanted);
        const QImage image = taskFigure();
        // Nothing else of the letter's colour lies this close to it.
        const QRect window = box.adjusted(-4, -4, 4, 4);
        QCOMPARE(boundsOf(image, colour, window), box);
        QVERIFY(solidSquare(image, colour, box, 3));
        QVERIFY(!solidSquare(image, colour, box, 5));
        if (slanted) {
            auto meanX = [&](int y0, int y1) {
                double sum = 0;
                int n = 0;
                for (int y = y0; y <= y1; ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        if (image.pixel(x, y) == colour) {
                            sum += x;
                            ++n;
                        }
                return sum / n;
            };
            QVERIFY(meanX(box.top(), box.top() + 3) > meanX(box.bottom() - 3, box.bottom()));
        }
    }

    void onlyTheFigureColours() {
        const QImage image = taskFigure();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                QVERIFY2(c == white || c == red || c == nearBlack || c == black || c == navy,
                         qPrintable(at(x, y)));
            }
        }
    }

    // Every mark lies where the figure has something of its colour: nothing else is drawn.
    void nothingElse() {
        const QImage image = taskFigure();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const QPointF p(x, y);
                bool placed = true;
                if (c == red) {
                    placed = inAny(vertexDotAreas, x, y) || inAny(pointDotAreas, x, y);
                } else if (c == nearBlack) {
                    placed = inAny(vertexDotAreas, x, y) || inAny(vertexLetterAreas, x, y);
                } else if (c == black) {
                    placed = inAny(pointLetterAreas, x, y);
                } else if (c == navy) {
                    placed = std::any_of(solidEdges.begin(), solidEdges.end(), [&](const QLineF &e) {
                        return distanceToSegment(p, e.p1(), e.p2()) <= 1.0;
                    });
                    if (!placed)
                        placed = dashColumn(x) && distanceToSegment(p, hiddenEdge.p1(), hiddenEdge.p2()) <= 1.0;
                }
                QVERIFY2(placed, qPrintable(at(x, y)));
            }
        }
    }
};

QTEST_MAIN(TestTaskFigure)
#include "tst_taskfigure.moc"
