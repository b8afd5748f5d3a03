#include "resources/pictures.h"
#include "tests/resources/figurefacts.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

using tetrasec::resources::question2Figure;

using namespace pixels;

namespace {

// The point M on AD: its dot and its letter.
const QRect dotM = area(52, 72, 55, 75);
const QRect letterM = area(32, 64, 47, 83);

// The tetrahedron: where its dots and letters lie.
const QList<QRect> vertexDotAreas = {area(79, 25, 82, 28), area(13, 140, 16, 144), area(79, 195, 82, 198),
                                 area(188, 196, 191, 199)};
const QList<QRect> vertexLetterAreas = {area(89, 13, 99, 24), area(9, 150, 19, 161), area(89, 204, 98, 215),
                                    area(198, 205, 208, 216)};

bool dashColumn(int x) { return x == 17 || (x >= 21 && x <= 185 && (x - 21) % 6 < 3); }

}

class TestQuestion2Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        const QImage image = question2Figure();
        QCOMPARE(image.size(), QSize(450, 233));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(question2Figure().cacheKey(), image.cacheKey());
    }

    // The drawing keeps to x 9 to 208, y 13 to 220; the rest is white.
    void extent() {
        const QRect drawn = extentOf(question2Figure());
        QVERIFY2(area(9, 13, 208, 220).contains(drawn),
                 qPrintable(QString("drawn %1..%2, %3..%4")
                                .arg(drawn.left()).arg(drawn.right()).arg(drawn.top()).arg(drawn.bottom())));
    }

    void colours() {
        const QString wrong =
            onlyColours(question2Figure(), {white, red, nearBlack, 0xFF080808, 0xFF0C0C0C, navy, black});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Red in the dots, black in the letter, near-black in the vertex dots and letters only.
    void nothingElse() {
        const QImage image = question2Figure();
        QString wrong = onlyWithin(image, red, QList<QRect>(vertexDotAreas) << dotM);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = onlyWithin(image, black, {letterM});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        wrong = onlyWithin(image, nearBlack, QList<QRect>(vertexDotAreas) << vertexLetterAreas);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // 4 x 4 without its corners, drawn over AD.
    void pointDot() {
        const QImage image = question2Figure();
        const QString wrong = disc(image, dotM, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // M fills its box, with strokes about 3 pixels thick.
    void pointLetter() {
        const QImage image = question2Figure();
        QCOMPARE(boundsOf(image, black, letterM.adjusted(-3, -3, 3, 3)), letterM);
        QVERIFY(solidSquare(image, black, letterM, 3));
        QVERIFY(!solidSquare(image, black, letterM, 5));
    }

    void vertexDots_data() {
        QTest::addColumn<QList<QPoint>>("centre");
        QTest::newRow("D") << cells(area(80, 26, 81, 27));
        QTest::newRow("A, its top row only x 15") << (cells(area(14, 142, 15, 143)) << QPoint(15, 141));
        QTest::newRow("B") << cells(area(80, 196, 81, 197));
        QTest::newRow("C") << cells(area(189, 197, 190, 198));
    }

    void vertexDots() {
        QFETCH(QList<QPoint>, centre);
        const QString wrong = ringedMarker(question2Figure(), centre, red);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void solidEdges_data() {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        // AD up to and on from M, which covers its middle third.
        QTest::newRow("AD, near D") << QPoint(79, 29) << QPoint(58, 66);
        QTest::newRow("AD, near A") << QPoint(37, 103) << QPoint(16, 140);
        QTest::newRow("BD") << QPoint(81, 29) << QPoint(81, 194);
        QTest::newRow("CD") << QPoint(82, 29) << QPoint(188, 195);
        QTest::newRow("AB") << QPoint(17, 143) << QPoint(79, 195);
    }

    void solidEdges() {
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        const QImage image = question2Figure();
        const QString wrong = straightLine(image, first, last, navy);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(image.pixel(first), navy);
        QCOMPARE(image.pixel(last), navy);
    }

    // AB starts in row 143, level with the bottom of A's red centre: nothing navy
    // lies under its first pixel.
    void edgeABStart() {
        const QImage image = question2Figure();
        QCOMPARE(image.pixel(17, 143), navy);
        QCOMPARE(image.pixel(17, 144), white);
        QCOMPARE(image.pixel(18, 144), navy);
    }

    // The vertical BD runs unbroken, also where the dotted AC crosses it.
    void edgeBD() {
        const QImage image = question2Figure();
        for (int y = 29; y <= 194; ++y)
            QVERIFY2(image.pixel(81, y) == navy, qPrintable(at(81, y)));
    }

    // BC keeps to row 197 up to x 175 and to row 198 from x 176.
    void edgeBC() {
        const QImage image = question2Figure();
        for (int x = 83; x <= 187; ++x) {
            const bool upper = x <= 175;
            QVERIFY2(image.pixel(x, 197) == (upper ? navy : white), qPrintable(at(x, 197)));
            QVERIFY2(image.pixel(x, 198) == (upper ? white : navy), qPrintable(at(x, 198)));
        }
    }

    // AC: runs of three columns starting at x 21, 27, ..., 183 (28 of them) on the
    // line from (21, 144) to (185, 196); nothing near the line in the gaps.
    void edgeAC() {
        const QImage image = question2Figure();
        QCOMPARE(image.pixel(21, 144), navy);
        QCOMPARE(image.pixel(185, 196), navy);
        int runs = 0;
        for (int x = 21; x <= 185; ++x) {
            const double fy = 143 + 53.0 * (x - 17) / 168;
            const int y = int(std::lround(fy));
            if (dashColumn(x)) {
                if (!dashColumn(x - 1))
                    ++runs;
                const bool tie = std::abs(fy - std::floor(fy) - 0.5) < 1e-9;
                const bool drawn = image.pixel(x, y) == navy || (tie && image.pixel(x, y - 1) == navy);
                QVERIFY2(drawn, qPrintable(QString("column %1 not drawn").arg(x)));
            } else {
                for (int yy = y - 1; yy <= y + 1; ++yy)
                    QVERIFY2(image.pixel(x, yy) != navy, qPrintable(QString("column %1 drawn").arg(x)));
            }
        }
        QCOMPARE(runs, 28);
    }

    void vertexLetters_data() {
        QTest::addColumn<QRect>("box");
        QTest::newRow("D") << vertexLetterAreas[0];
        QTest::newRow("A") << vertexLetterAreas[1];
        QTest::newRow("B") << vertexLetterAreas[2];
        QTest::newRow("C") << vertexLetterAreas[3];
    }

    // Bold, each filling its box.
    void vertexLetters() {
        QFETCH(QRect, box);
        const QImage image = question2Figure();
        QCOMPARE(boundsOf(image, nearBlack, box.adjusted(-3, -3, 3, 3)), box);
        QVERIFY(solidSquare(image, nearBlack, box, 3));
    }
};

QTEST_GUILESS_MAIN(TestQuestion2Figure)
#include "tst_question2figure.moc"
