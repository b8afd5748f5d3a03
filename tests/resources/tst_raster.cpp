/*
 * Draws on small Raster canvases and reads the resulting images back pixel by pixel to check
 * colours, lines, clipping and ranges. Counting the pixels of one colour, together with looking at
 * chosen positions, shows both that the expected pixels were drawn and that no others took that
 * colour. Each test builds its own canvases, so none depends on another having run.
 */
#include "pixels.h"
#include "resources/raster.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

using tetrasec::resources::Raster;

using namespace pixels;

namespace {

// Compares the whole QRgb, alpha included, so a colour that differs only in opacity is not
// counted.
int countPixels(const QImage &image, QRgb c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == c ? 1 : 0;
    return n;
}

}

class TestRaster : public QObject {
    Q_OBJECT

private slots:
    // An opaque canvas keeps every colour exactly, also past the 256 that a colour
    // table holds: those drawn before the table filled and those after.
    void everyColourKept()
    {
        Raster r(20, 20, white);
        const auto colourOf = [](int i) { return qRgb(i & 0xFF, i >> 8, 7); };
        for (int i = 0; i < 400; ++i)
            r.pixel(i % 20, i / 20, colourOf(i));
        // Pixel (0, 0) is drawn a second time with an early colour, once 400 distinct ones have
        // been used; the loop below therefore starts at 1.
        r.pixel(0, 0, colourOf(1));
        for (int i = 1; i < 400; ++i)
            QCOMPARE(r.image().pixel(i % 20, i / 20), colourOf(i));
        QCOMPARE(r.image().pixel(0, 0), colourOf(1));
    }

    void canvases()
    {
        const Raster opaque(7, 5, silver);
        QCOMPARE(opaque.image().size(), QSize(7, 5));
        QVERIFY(!opaque.image().hasAlphaChannel());
        QCOMPARE(countPixels(opaque.image(), silver), 35);

        const Raster clear = Raster::transparentCanvas(4, 6);
        QCOMPARE(clear.image().size(), QSize(4, 6));
        QCOMPARE(clear.image().format(), QImage::Format_ARGB32);
        QCOMPARE(countPixels(clear.image(), transparent), 24);
    }

    // Every end lies within 0 to 19, so the 20 x 20 canvas in line() clips nothing and its pixel
    // count holds.
    void line_data()
    {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::newRow("single pixel") << QPoint(3, 3) << QPoint(3, 3);
        QTest::newRow("horizontal, leftwards") << QPoint(9, 2) << QPoint(1, 2);
        QTest::newRow("vertical, downwards") << QPoint(4, 0) << QPoint(4, 11);
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(7, 7);
        QTest::newRow("shallow, right and down") << QPoint(1, 2) << QPoint(18, 7);
        QTest::newRow("shallow, left and up") << QPoint(18, 7) << QPoint(1, 2);
        QTest::newRow("steep, left and down") << QPoint(12, 1) << QPoint(5, 19);
        QTest::newRow("steep, right and up") << QPoint(5, 19) << QPoint(12, 1);
        QTest::newRow("one step off the axis") << QPoint(2, 10) << QPoint(15, 11);
    }

    // Both ends drawn, one pixel per step along the longer axis, each within half a pixel
    // of the exact line.
    void line()
    {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        const int dx = b.x() - a.x();
        const int dy = b.y() - a.y();
        const int steps = std::max(std::abs(dx), std::abs(dy));

        const QList<QPoint> points = Raster::linePoints(a, b);
        QCOMPARE(points.size(), steps + 1);
        QCOMPARE(points.first(), a);
        QCOMPARE(points.last(), b);
        // With steps + 1 points and both ends fixed, moves of at most one pixel leave no room for
        // a repeat or a detour: each must advance along the longer axis.
        for (qsizetype i = 1; i < points.size(); ++i) {
            const QPoint d = points[i] - points[i - 1];
            QVERIFY(std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1);
        }
        for (const QPoint &p : points) {
            // A single point has dx and dy both 0, and the division below would be 0 / 0.
            if (steps == 0)
                break;
            // Dividing by the longer difference keeps the divisor from being 0. From (2, 10) to
            // (15, 11), x 8 gives y 10.46, so row 10, and x 9 gives 10.54, so row 11. An exact
            // half, as at y 10 between (12, 1) and (5, 19), where x is 8.5, may go either way.
            if (std::abs(dx) >= std::abs(dy)) {
                const double y = a.y() + double(dy) * (p.x() - a.x()) / dx;
                QVERIFY2(std::abs(p.y() - y) <= 0.5, qPrintable(QString("off the line at x %1").arg(p.x())));
            } else {
                const double x = a.x() + double(dx) * (p.y() - a.y()) / dy;
                QVERIFY2(std::abs(p.x() - x) <= 0.5, qPrintable(QString("off the line at y %1").arg(p.y())));
            }
        }

        Raster r(20, 20, white);
        r.line(a, b, navy);
        QCOMPARE(countPixels(r.image(), navy), steps + 1);
        for (const QPoint &p : points)
            QCOMPARE(r.image().pixel(p), navy);
    }

    void clipping()
    {
        Raster r(8, 8, white);
        r.pixel(-1, 0, red);
        r.pixel(0, 8, red);
        r.pixel(8, 3, red);
        QCOMPARE(countPixels(r.image(), white), 64);

        // Only the part inside the canvas is drawn, and it lies where the whole line runs.
        r.line(QPoint(-5, -5), QPoint(12, 12), navy);
        // The line has 18 points, of which those from (0, 0) to (7, 7) are inside.
        QCOMPARE(countPixels(r.image(), navy), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(r.image().pixel(i, i), navy);

        Raster s(8, 8, white);
        s.hline(-3, 20, 7, black);
        // The arguments are two corners, not a size: columns 6 to 30 and rows -4 to 1 leave
        // columns 6-7 and rows 0-1, four pixels.
        s.fillRect(6, -4, 30, 1, red);
        QCOMPARE(countPixels(s.image(), black), 8);
        QCOMPARE(countPixels(s.image(), red), 4);
    }

    void rangesIncludeBothEnds()
    {
        Raster r(10, 10, white);
        // The ends come in descending order and still give x 2 to 6, five pixels.
        r.hline(6, 2, 1, black);
        QCOMPARE(countPixels(r.image(), black), 5);
        QCOMPARE(r.image().pixel(2, 1), black);
        QCOMPARE(r.image().pixel(6, 1), black);
        QCOMPARE(r.image().pixel(7, 1), white);

        // Columns 3 to 5 by rows 4 to 8 make 3 x 5 = 15.
        r.fillRect(3, 4, 5, 8, red);
        QCOMPARE(countPixels(r.image(), red), 15);
        QCOMPARE(r.image().pixel(5, 8), red);
        QCOMPARE(r.image().pixel(6, 8), white);
        QCOMPARE(r.image().pixel(5, 9), white);
    }
};

QTEST_GUILESS_MAIN(TestRaster)
#include "tst_raster.moc"
