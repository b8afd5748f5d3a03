#include "resources/pictures.h"
#include "tests/resources/stepfacts.h"

#include <QTest>

using tetrasec::resources::step2Figure;
using tetrasec::resources::step3Figure;

using namespace pixels;

namespace {

// The drawing of step 2 moves 107 right and 5 up.
const QPoint offset(107, -5);

// Stated centres: the boxed markers, N1 and K1.
const QPointF N(159.5, 109.5), K(205.5, 86.5), M(213.5, 180.5), Q(101.5, 138.5);
const QPointF N1(142, 154), K1(237, 192);

// The two grey lines, 2 pixels wide; a pen 2 pixels wide is centred half a pixel
// right of and below the pixel it is put down on.
const QPoint nkFrom(203, 87), nkTo(53, 163);
const QPoint n1k1From(237, 192), n1k1To(40, 114);
const QPointF half(0.5, 0.5);

const QList<QPoint> boxedTopLefts = {QPoint(158, 108), QPoint(204, 85), QPoint(212, 179), QPoint(100, 137)};
const QRect qBox = area(92, 111, 108, 129);

const QSet<QRgb> overLines = {red, nearBlack, black};

bool inBoxed(QPoint p) {
    return std::any_of(boxedTopLefts.begin(), boxedTopLefts.end(),
                       [&](QPoint t) { return QRect(t, QSize(4, 4)).contains(p); });
}

// Where step 3 adds to the drawing of step 2.
bool added(QPoint p) {
    return nearSegment(p, QPointF(nkFrom) + half, QPointF(nkTo) + half, 3.0) ||
           nearSegment(p, QPointF(n1k1From) + half, QPointF(n1k1To) + half, 3.0) || inBoxed(p) ||
           qBox.contains(p);
}

}

class TestStep3Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = step3Figure();
        QCOMPARE(image.size(), QSize(394, 233));
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(step3Figure().cacheKey(), image.cacheKey());
        // Right of x 328 and below y 227 the canvas stays white.
        QVERIFY(area(0, 0, 328, 227).contains(extentOf(image)));
    }

    // The base drawing is the figure of step 2 moved by (107, -5): everything but the
    // additions of step 3 is as it was there.
    void baseDrawing() {
        const QString fault = sameOutside(step3Figure(), step2Figure(), offset, added);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The letters of the base drawing lie over the new lines.
    void lettersOverLines() {
        const QImage image = step3Figure();
        const QImage base = step2Figure();
        for (int y = 0; y < base.height(); ++y)
            for (int x = 0; x < base.width(); ++x) {
                const QRgb c = base.pixel(x, y);
                const QPoint p = QPoint(x, y) + offset;
                if ((c == black || c == nearBlack) && image.rect().contains(p) && !inBoxed(p))
                    QVERIFY2(image.pixel(p) == c, qPrintable(at(p)));
            }
    }

    void vertexDots_data() {
        QTest::addColumn<QList<QPoint>>("centre");
        for (const VertexDot &v : vertexDotsAt(offset))
            QTest::newRow(v.name) << v.centre;
    }

    void vertexDots() {
        QFETCH(QList<QPoint>, centre);
        const QString fault = ringedMarker(step3Figure(), centre, red);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void letters_data() {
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

    void letters() {
        QFETCH(QRgb, colour);
        QFETCH(QRect, box);
        const QImage image = step3Figure();
        const QString fault = fitsBox(image, colour, box, box.adjusted(-3, -3, 3, 3));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Q: heavy, about 19 pixels high, above its marker.
    void letterQ() {
        const QImage image = step3Figure();
        QVERIFY(qBox.height() >= 18 && qBox.height() <= 20);
        QVERIFY(qBox.bottom() < boxedTopLefts[3].y());
        QVERIFY(solidSquare(image, black, qBox, 3));
        QVERIFY(!solidSquare(image, black, qBox, 5));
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

    void boxedMarkers_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("N") << boxedTopLefts[0];
        QTest::newRow("K") << boxedTopLefts[1];
        QTest::newRow("M") << boxedTopLefts[2];
        QTest::newRow("Q") << boxedTopLefts[3];
    }

    // N, K and M are boxed instead of discs, like Q; drawn over the lines.
    void boxedMarkers() {
        QFETCH(QPoint, topLeft);
        const QString fault = boxedMarker(step3Figure(), topLeft, red);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void incidence_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::newRow("Q on NK") << Q << N << K;
        QTest::newRow("Q on N1K1") << Q << N1 << K1;
        QTest::newRow("grey NK through K") << K << QPointF(nkFrom) + half << QPointF(nkTo) + half;
        QTest::newRow("grey NK through N") << N << QPointF(nkFrom) + half << QPointF(nkTo) + half;
        QTest::newRow("grey NK through Q") << Q << QPointF(nkFrom) + half << QPointF(nkTo) + half;
        QTest::newRow("grey N1K1 through N1") << N1 << QPointF(n1k1From) + half << QPointF(n1k1To) + half;
        QTest::newRow("grey N1K1 through Q") << Q << QPointF(n1k1From) + half << QPointF(n1k1To) + half;
    }

    // The stated points lie on their lines, within 2 pixels.
    void incidence() {
        QFETCH(QPointF, point);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QVERIFY2(distanceToLine(point, a, b) <= 2.0, qPrintable(QString::number(distanceToLine(point, a, b))));
    }

    void greyLines_data() {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QPoint>("otherFirst");
        QTest::addColumn<QPoint>("otherLast");
        QTest::newRow("NK") << nkFrom << nkTo << n1k1From << n1k1To;
        QTest::newRow("N1K1") << n1k1From << n1k1To << nkFrom << nkTo;
    }

    // Grey, about 2 pixels wide, from end pixel to end pixel under the markers and
    // letters, and no further.
    void greyLines() {
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        QFETCH(QPoint, otherFirst);
        QFETCH(QPoint, otherLast);
        const QImage image = step3Figure();
        const Course course{QPointF(first) + half, QPointF(last) + half};
        QCOMPARE(image.pixel(first), grey);
        QCOMPARE(image.pixel(last), grey);
        QString fault = drawnAlong(image, course, first.x(), last.x(), grey, 1.5, overLines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const int dir = last.x() > first.x() ? 1 : -1;
        for (int x : {first.x() - 3 * dir, last.x() + 3 * dir}) {
            fault = clearAlong(image, course, x, x, grey, 1.5);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        int measured = 0;
        for (int x = std::min(first.x(), last.x()) + 3; x <= std::max(first.x(), last.x()) - 3; x += 5) {
            const QPointF p = course.at(x);
            if (distanceToSegment(p, QPointF(otherFirst), QPointF(otherLast)) < 6)
                continue;
            bool covered = false;
            for (int y = int(p.y()) - 3; y <= int(p.y()) + 3; ++y)
                covered = covered || overLines.contains(image.pixel(x, y));
            if (covered)
                continue;
            const int run = runAcross(image, course, x, grey);
            // Across the slope of the line, 2 or 3 pixels in a column are about 2 wide.
            const double width = run * std::abs(std::cos(std::atan2(last.y() - first.y(), last.x() - first.x())));
            QVERIFY2(width >= 1.5 && width <= 3.0, qPrintable(QString("%1 wide at x %2").arg(width).arg(x)));
            ++measured;
        }
        QVERIFY(measured >= 10);
    }

    // N1K1 extended covers the side N1-K1 of the grey triangle.
    void n1k1OverTheSide() {
        const QImage image = step3Figure();
        const Course side{N1, K1};
        const QString fault = clearAlong(image, side, int(N1.x()), int(K1.x()), silver, 0.5);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // BD, x 188, stays navy through the hatching; only the grey lines cross it.
    void edgeBD() {
        const QImage image = step3Figure();
        const Course nk{QPointF(nkFrom) + half, QPointF(nkTo) + half};
        const Course n1k1{QPointF(n1k1From) + half, QPointF(n1k1To) + half};
        for (int y = 24; y <= 189; ++y) {
            const QRgb c = image.pixel(188, y);
            if (c == navy)
                continue;
            const bool crossing = std::abs(nk.at(188).y() - y) <= 2 || std::abs(n1k1.at(188).y() - y) <= 2;
            QVERIFY2(crossing && (c == grey || c == silver), qPrintable(at(188, y)));
        }
    }

    void onlyTheStatedColours() {
        const QString fault = onlyColours(step3Figure(), {white, red, nearBlack, black, navy, silver, grey});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_GUILESS_MAIN(TestStep3Figure)
#include "tst_step3figure.moc"
