#include "resources/pictures.h"
#include "tests/resources/stepfacts.h"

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

QPointF centreOf(const QRect &box) { return QPointF((box.left() + box.right()) / 2.0, (box.top() + box.bottom()) / 2.0); }

// QM, 2 pixels wide, from Q (104, 138) to M1 (243, 191); the pen is centred half a
// pixel right of and below the pixel it is put down on.
const QPoint qmFrom(104, 138), qmTo(243, 191);
const QPointF half(0.5, 0.5);
const Course qm{QPointF(qmFrom) + half, QPointF(qmTo) + half};

const QSet<QRgb> overLines = {red, nearBlack, black};

bool added(QPoint p) {
    return nearSegment(p, qm.a, qm.b, 3.0) || discL.contains(p) || discM1.contains(p) || lBox.contains(p) ||
           m1Box.contains(p);
}

}

class TestStep4Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = step4Figure();
        QCOMPARE(image.size(), QSize(394, 233));
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(step4Figure().cacheKey(), image.cacheKey());
        QVERIFY(area(0, 0, 328, 227).contains(extentOf(image)));
    }

    // The figure of step 3 with the additions of step 4 and nothing else changed.
    void stepThreeUnderneath() {
        const QString fault = sameOutside(step4Figure(), step3Figure(), QPoint(), added);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The markers and letters of step 3 lie over QM (it passes M's marker and letter and
    // the letter A).
    void marksOverTheLine() {
        const QImage image = step4Figure();
        const QImage before = step3Figure();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = before.pixel(x, y);
                if (overLines.contains(c))
                    QVERIFY2(image.pixel(x, y) == c, qPrintable(at(x, y)));
            }
    }

    void vertexDots_data() {
        QTest::addColumn<QList<QPoint>>("centre");
        for (const VertexDot &v : vertexDotsAt(QPoint(107, -5)))
            QTest::newRow(v.name) << v.centre;
    }

    void vertexDots() {
        QFETCH(QList<QPoint>, centre);
        const QString fault = ringedMarker(step4Figure(), centre, red);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Dashed from Q to L in the stated columns, solid from L to M1, under the markers.
    void lineQM() {
        const QImage image = step4Figure();
        QCOMPARE(image.pixel(qmFrom), purple);
        QCOMPARE(image.pixel(qmTo), purple);
        const QList<QPair<int, int>> drawn = {{104, 110}, {113, 118}, {121, 125}, {129, 133}, {136, 244}};
        for (int x = 98; x <= 250; ++x) {
            const bool on = std::any_of(drawn.begin(), drawn.end(),
                                        [&](const QPair<int, int> &r) { return x >= r.first && x <= r.second; });
            const QString fault =
                on ? drawnAlong(image, qm, x, x, purple, 1.5, overLines) : clearAlong(image, qm, x, x, purple, 1.5);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("column %1: %2").arg(x).arg(fault)));
        }
    }

    // About 2 pixels wide.
    void widthOfQM() {
        const QImage image = step4Figure();
        const double slope = std::cos(std::atan2(qmTo.y() - qmFrom.y(), qmTo.x() - qmFrom.x()));
        int measured = 0;
        for (int x = 140; x <= 240; x += 4) {
            const QPointF p = qm.at(x);
            bool covered = false;
            for (int y = int(p.y()) - 3; y <= int(p.y()) + 3; ++y)
                covered = covered || overLines.contains(image.pixel(x, y));
            if (covered)
                continue;
            const double width = runAcross(image, qm, x, purple) * slope;
            QVERIFY2(width >= 1.5 && width <= 3.0, qPrintable(QString("%1 wide at x %2").arg(width).arg(x)));
            ++measured;
        }
        QVERIFY(measured >= 15);
    }

    void discs_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("L") << discL;
        QTest::newRow("M1") << discM1;
    }

    void discs() {
        QFETCH(QRect, box);
        const QString fault = disc(step4Figure(), box, red);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The boxed markers of step 3 stay.
    void boxedMarkers_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("N") << QPoint(158, 108);
        QTest::newRow("K") << QPoint(204, 85);
        QTest::newRow("M") << QPoint(212, 179);
        QTest::newRow("Q") << QPoint(100, 137);
    }

    void boxedMarkers() {
        QFETCH(QPoint, topLeft);
        const QString fault = boxedMarker(step4Figure(), topLeft, red);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // L: heavy, 18 pixels high, a stem at the left and a foot along the bottom.
    void letterL() {
        const QImage image = step4Figure();
        QString fault = fitsBox(image, black, lBox, lBox.adjusted(-4, -4, 4, 4));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(lBox.height(), 18);
        QVERIFY(solidSquare(image, black, lBox, 3));
        QVERIFY(!solidSquare(image, black, lBox, 5));
        const QRect upperRight(QPoint(lBox.center().x(), lBox.top()),
                               QPoint(lBox.right(), lBox.bottom() - 4));
        QCOMPARE(boundsOf(image, black, upperRight), QRect());
        QVERIFY(solidSquare(image, black, area(lBox.right() - 4, lBox.bottom() - 3, lBox.right(),
                                               lBox.bottom()), 3));
    }

    // M1: a heavy M and, past a white column, a small 1 at its lower right.
    void lettersM1() {
        const QImage image = step4Figure();
        const QString fault = fitsBox(image, black, m1Box, m1Box.adjusted(-4, -4, 4, 4));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        int split = m1Box.right();
        while (split > m1Box.left() &&
               !boundsOf(image, black, QRect(split, m1Box.top(), 1, m1Box.height())).isNull())
            --split;
        const QRect m = boundsOf(image, black, QRect(QPoint(m1Box.left(), m1Box.top()),
                                                     QPoint(split, m1Box.bottom())));
        const QRect one = boundsOf(image, black, QRect(QPoint(split, m1Box.top()), m1Box.bottomRight()));
        QVERIFY(split > m1Box.center().x());
        QVERIFY(m.height() >= 16);
        QVERIFY(solidSquare(image, black, m, 3));
        QVERIFY(one.top() >= m.top() + 4);
        QVERIFY(one.bottom() >= m.bottom());
        QVERIFY(one.height() < m.height());
    }

    void incidence_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::newRow("L on AB") << centreOf(discL) << A << B;
        QTest::newRow("L on QM") << centreOf(discL) << qm.a << qm.b;
        QTest::newRow("M1 on BC") << centreOf(discM1) << B << C;
        QTest::newRow("M1 on QM") << centreOf(discM1) << qm.a << qm.b;
        QTest::newRow("M on QM") << M << qm.a << qm.b;
        QTest::newRow("Q on QM") << Q << qm.a << qm.b;
    }

    void incidence() {
        QFETCH(QPointF, point);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QVERIFY2(distanceToLine(point, a, b) <= 2.0, qPrintable(QString::number(distanceToLine(point, a, b))));
    }

    // M1 stands 8 pixels right of K1 on BC.
    void m1BesideK1() {
        QVERIFY(std::abs(centreOf(discM1).x() - K1.x() - 8) <= 1);
        QVERIFY(std::abs(centreOf(discM1).y() - K1.y()) <= 1);
    }

    void onlyTheStatedColours() {
        const QString fault = onlyColours(step4Figure(), {white, red, nearBlack, black, navy, silver, grey, purple});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_GUILESS_MAIN(TestStep4Figure)
#include "tst_step4figure.moc"
