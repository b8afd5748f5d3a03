#include "resources/pictures.h"
#include "tests/resources/stepfacts.h"

#include <QTest>

using tetrasec::resources::step3Figure;
using tetrasec::resources::step4Figure;
using tetrasec::resources::step5Figure;

using namespace pixels;

namespace {

QPointF centreOf(const QRect &box) { return QPointF((box.left() + box.right()) / 2.0, (box.top() + box.bottom()) / 2.0); }

// Markers: the corners of the section, N's new place, and what step 4 had there.
const QRect boxL(136, 148, 4, 4), boxM1(242, 190, 4, 4), boxK2(187, 37, 4, 4), boxN(155, 109, 4, 4);
const QRect oldN(158, 108, 4, 4), oldDiscM1(244, 190, 4, 4);
const QPointF A(121.5, 137.5), B(187.5, 191.5), C(296.5, 192.5), K(205.5, 86.5);

// Letters: those of step 4 that go, and the purple ones that come.
const QRect oldL = area(138, 127, 152, 144), oldM1 = area(244, 170, 267, 188);
const QRect newL = area(132, 130, 139, 142), newM1 = area(248, 179, 263, 189), newOne = area(262, 185, 263, 189);
const QRect letterK = area(192, 25, 200, 38), letterTwo = area(200, 33, 206, 41);

// The sides L-K2 and K2-M1 run between the marker centres.
const Course sideLK2{centreOf(boxL), centreOf(boxK2)};
const Course sideK2M1{centreOf(boxK2), centreOf(boxM1)};

const QSet<QRgb> overLines = {red, nearBlack, black, purple};

bool onSide(QPoint p, double reach) {
    return nearSegment(p, sideLK2.a, sideLK2.b, reach) || nearSegment(p, sideK2M1.a, sideK2M1.b, reach);
}

// The markers and letters that step 5 changes.
bool changedMark(QPoint p) {
    for (const QRect &r : {boxL, boxM1, boxK2, boxN, oldN, oldDiscM1, oldL, oldM1, newL, newM1, letterK | letterTwo})
        if (r.contains(p))
            return true;
    return false;
}

bool changed(QPoint p) { return changedMark(p) || onSide(p, 3.0); }

}

class TestStep5Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = step5Figure();
        QCOMPARE(image.size(), QSize(394, 233));
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(step5Figure().cacheKey(), image.cacheKey());
        QVERIFY(area(0, 0, 328, 227).contains(extentOf(image)));
    }

    // The figure of step 4 with the changes of step 5 and nothing else; the dashed
    // part of QM stays.
    void stepFourUnderneath() {
        const QString fault = sameOutside(step5Figure(), step4Figure(), QPoint(), changed);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Markers and letters of step 4 that stay lie over the new sides (K2-M1 runs
    // through K's letter).
    void marksOverTheSides() {
        const QImage image = step5Figure();
        const QImage before = step4Figure();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = before.pixel(x, y);
                if ((c == black || c == nearBlack || c == red) && !changedMark(QPoint(x, y)))
                    QVERIFY2(image.pixel(x, y) == c, qPrintable(at(x, y)));
            }
        QVERIFY(boundsOf(image, purple, area(204, 93, 214, 111)).isValid());
    }

    // The black L and M1 are gone: what lay under them shows again, with the new
    // purple lines and letters over it.
    void oldLettersRemoved_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("L") << oldL;
        QTest::newRow("M1") << oldM1;
    }

    void oldLettersRemoved() {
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
    void oldNGone() {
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
    void oldDiscM1Gone() {
        const QImage image = step5Figure();
        QCOMPARE(boxM1.topLeft(), oldDiscM1.topLeft() + QPoint(-2, 0));
        for (const QPoint &p : cells(oldDiscM1))
            if (!boxM1.contains(p))
                QVERIFY2(image.pixel(p) != red, qPrintable(at(p)));
        QCOMPARE(image.pixel(246, 192), navy);
        QCOMPARE(image.pixel(247, 192), navy);
    }

    void boxedMarkers_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QRgb>("centre");
        QTest::newRow("N, moved") << boxN.topLeft() << red;
        QTest::newRow("K") << QPoint(204, 85) << red;
        QTest::newRow("M") << QPoint(212, 179) << red;
        QTest::newRow("Q") << QPoint(100, 137) << red;
        QTest::newRow("L") << boxL.topLeft() << purple;
        QTest::newRow("M1") << boxM1.topLeft() << purple;
        QTest::newRow("K2") << boxK2.topLeft() << purple;
    }

    void boxedMarkers() {
        QFETCH(QPoint, topLeft);
        QFETCH(QRgb, centre);
        const QString fault = boxedMarker(step5Figure(), topLeft, centre);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void vertexDots_data() {
        QTest::addColumn<QList<QPoint>>("centre");
        for (const VertexDot &v : vertexDotsAt(QPoint(107, -5)))
            QTest::newRow(v.name) << v.centre;
    }

    void vertexDots() {
        QFETCH(QList<QPoint>, centre);
        const QString fault = ringedMarker(step5Figure(), centre, red);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void sides_data() {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("L-K2") << sideLK2.a << sideLK2.b;
        QTest::newRow("K2-M1") << sideK2M1.a << sideK2M1.b;
    }

    // Purple, about 2 pixels wide, from marker centre to marker centre.
    void sides() {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const QImage image = step5Figure();
        const Course course{from, to};
        QString fault = drawnAlong(image, course, course.first(), course.last(), purple, 1.5, overLines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QPointF d = to - from;
        const double factor = (course.alongX() ? std::abs(d.x()) : std::abs(d.y())) / std::hypot(d.x(), d.y());
        int measured = 0;
        for (int s = std::min(course.first(), course.last()) + 4; s <= std::max(course.first(), course.last()) - 4;
             s += 4) {
            const QPointF p = course.at(s);
            bool covered = false;
            for (int o = -3; o <= 3; ++o) {
                const QPoint q = course.alongX() ? QPoint(s, int(p.y()) + o) : QPoint(int(p.x()) + o, s);
                covered = covered || (image.pixel(q) != purple && overLines.contains(image.pixel(q)));
            }
            if (covered)
                continue;
            const double width = runAcross(image, course, s, purple) * factor;
            QVERIFY2(width >= 1.5 && width <= 3.0, qPrintable(QString("%1 wide at step %2").arg(width).arg(s)));
            ++measured;
        }
        QVERIFY(measured >= 15);
    }

    void incidence_data() {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::newRow("K2 on BD") << centreOf(boxK2) << QPointF(188, 24) << QPointF(188, 189);
        QTest::newRow("N on L-K2") << centreOf(boxN) << sideLK2.a << sideLK2.b;
        QTest::newRow("K on K2-M1") << K << sideK2M1.a << sideK2M1.b;
        QTest::newRow("K2 on M1K") << centreOf(boxK2) << centreOf(boxM1) << K;
        QTest::newRow("L on AB") << centreOf(boxL) << A << B;
        QTest::newRow("M1 on BC") << centreOf(boxM1) << B << C;
    }

    // The stated centres lie on their lines, within 2 pixels.
    void incidence() {
        QFETCH(QPointF, point);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QVERIFY2(distanceToLine(point, a, b) <= 2.0, qPrintable(QString::number(distanceToLine(point, a, b))));
    }

    // K2: a K and a 2 in purple with 2-pixel strokes, right of BD below D.
    void lettersK2() {
        const QImage image = step5Figure();
        auto ignore = [](QPoint p) { return onSide(p, 1.6) || boxK2.contains(p); };
        QString fault = fitsBox(image, purple, letterK | letterTwo, area(185, 20, 212, 46), ignore);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Above the 2 only the K; right of the K only the 2.
        QCOMPARE(boundsOf(image, purple, area(191, 20, 212, letterTwo.top() - 1)),
                 area(192, 25, 200, letterTwo.top() - 1));
        QCOMPARE(boundsOf(image, purple, area(letterK.right() + 1, 20, 212, 46)),
                 area(letterK.right() + 1, 33, 206, 41));
        QCOMPARE(boundsOf(image, purple, area(194, letterK.bottom() + 1, 212, 46)).left(), letterTwo.left());
        for (const QRect &r : {letterK, letterTwo}) {
            QVERIFY(solidSquare(image, purple, r, 2));
            QVERIFY(!solidSquare(image, purple, r, 4));
        }
        QVERIFY(letterK.top() > 19 && letterK.left() > 188);  // D ends at row 19, BD is x 188
    }

    // L and M1 in purple, with 2-pixel strokes; the M 11 pixels high and the 1 a short
    // stroke.
    void lettersLAndM1() {
        const QImage image = step5Figure();
        auto ignore = [](QPoint p) { return onSide(p, 1.6) || boxL.contains(p) || boxM1.contains(p); };
        QString fault = fitsBox(image, purple, newL, newL.adjusted(-4, -4, 4, 4), ignore);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = fitsBox(image, purple, newM1, newM1.adjusted(-4, -4, 4, 4), ignore);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QRect m = boundsOf(image, purple, QRect(QPoint(newM1.left(), newM1.top()),
                                                      QPoint(newOne.left() - 1, newM1.bottom())));
        QCOMPARE(m.height(), 11);
        for (const QPoint &p : cells(newOne))
            QVERIFY2(image.pixel(p) == purple, qPrintable(at(p)));
        QCOMPARE(boundsOf(image, purple, area(newOne.left(), newM1.top(), newM1.right() + 4, newM1.bottom())),
                 newOne);
        for (const QRect &r : {newL, m}) {
            QVERIFY(solidSquare(image, purple, r, 2));
            QVERIFY(!solidSquare(image, purple, r, 4));
        }
    }

    void onlyTheStatedColours() {
        const QString fault = onlyColours(step5Figure(), {white, red, nearBlack, black, navy, silver, grey, purple});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_GUILESS_MAIN(TestStep5Figure)
#include "tst_step5figure.moc"
