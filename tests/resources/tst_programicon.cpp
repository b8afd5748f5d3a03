/*
 * Compares the 32 by 32 program icon with a hand-written table of pixels and with rules for the
 * rows the table leaves open. The table fixes exact colours in listed; restTransparent then walks
 * the whole canvas and demands emptiness outside the table, allowing black inside the corridors.
 * What the corridors leave undecided, edgeRows settles by finding one black run per row and
 * chaining it to listed neighbours. The last test ties the QIcon to the same image, so the pixel
 * checks hold for the icon too.
 */
#include "pixels.h"
#include "resources/pictures.h"

#include <QRect>
#include <QSet>
#include <QTest>

#include <algorithm>

using tetrasec::resources::programIcon;
using tetrasec::resources::programIconImage;

using namespace pixels;

namespace {

// The rectangles of different parts may overlap, as rows 22 and 23 at x 3 to 7 do in two black
// parts, but then their colours must agree or listed cannot pass.
struct Part {
    const char *name;
    QRgb colour;
    QList<QRect> pixels;
};

// Every pixel the icon lists, part by part.
const QList<Part> &listedParts()
{
    // clang-format off
    static const QList<Part> parts = {
        {"apex", black, {area(14, 4, 16, 5), span(13, 17, 6)}},
        {"A to B, ends", black, {span(12, 13, 7), area(3, 20, 4, 21)}},
        {"A to D, ends", black, {span(17, 18, 7), span(27, 28, 20)}},
        {"A to C", black, {area(15, 7, 16, 27)}},
        {"B to C, listed rows", black, {area(3, 22, 7, 23), span(7, 9, 25), span(10, 12, 27)}},
        {"D to C, listed rows", black, {span(24, 28, 22), span(21, 24, 25), span(18, 21, 27)}},
        {"bottom corner", black, {span(12, 19, 28), span(14, 18, 29)}},
        {"B to D, dashed", black,
         {span(15, 17, 21), span(19, 22, 21), span(24, 28, 21), span(3, 7, 22), span(9, 12, 22),
          span(14, 17, 22), span(19, 22, 22), span(24, 28, 22), span(3, 7, 23), span(9, 12, 23),
          span(14, 16, 23)}},
        {"vertex pixels", red, {dot(15, 3), dot(2, 22), dot(29, 21), dot(16, 30)}},
        {"letter A", black, {span(18, 20, 1), dot(18, 2), dot(20, 2), span(18, 20, 3), dot(18, 4), dot(20, 4)}},
        {"letter B", black,
         {span(0, 2, 15), dot(0, 16), dot(2, 16), span(0, 2, 17), dot(0, 18), dot(2, 18), span(0, 2, 19)}},
        {"letter D", black, {span(29, 30, 15), area(29, 16, 29, 18), area(31, 16, 31, 18), span(29, 30, 19)}},
        {"letter C", black, {span(20, 22, 29), dot(20, 30), span(20, 22, 31)}},
    };
    // clang-format on
    return parts;
}

// Rows of the edges whose pixels are not listed: there only the edge itself may be drawn.
const QList<QRect> &edgeCorridors()
{
    // clang-format off
    static const QList<QRect> rows = {
        area(3, 8, 14, 19),    // A to B
        area(17, 8, 28, 19),   // A to D
        span(3, 14, 24), span(3, 14, 26),                     // B to C
        span(17, 28, 23), span(17, 28, 24), span(17, 24, 26), // D to C
    };
    // clang-format on
    return rows;
}

QString at(int x, int y)
{
    return QString("(%1, %2)").arg(x).arg(y);
}

// The black run inside a row's corridor; an empty range when there is none or more than one.
std::pair<int, int> runIn(const QImage &image, const QRect &row)
{
    // Both stay at -1 until the first black pixel, which works as a marker because columns start
    // at 0.
    int first = -1;
    int last = -1;
    for (int x = row.left(); x <= row.right(); ++x) {
        if (image.pixel(x, row.top()) != black)
            continue;
        // A gap since the last black pixel means a second run: with black at 12, 13 and 15, x 15
        // meets last 13 and the row is rejected.
        if (last >= 0 && x != last + 1)
            return {-1, -2};
        if (first < 0)
            first = x;
        last = x;
    }
    // The pair -1, -2 has length zero by last - first + 1, and its negative start is what edgeRows
    // tests for.
    return first < 0 ? std::pair{-1, -2} : std::pair{first, last};
}

}

class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void listed_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QList<QRect>>("pixels");
        for (const Part &p : listedParts())
            QTest::newRow(p.name) << p.colour << p.pixels;
    }

    // Whole QRgb values are compared, so a wrong alpha fails as well as a wrong hue. The first
    // mismatch ends the current part; the other parts still run as rows of their own.
    void listed()
    {
        QFETCH(QRgb, colour);
        QFETCH(QList<QRect>, pixels);
        const QImage image = programIconImage();
        for (const QRect &r : pixels)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    QVERIFY2(image.pixel(x, y) == colour, qPrintable(at(x, y)));
    }

    // Outside the listed pixels and the unlisted rows of the edges, all is transparent.
    void restTransparent()
    {
        const QImage image = programIconImage();
        // A set absorbs the pixels that several parts list.
        QSet<QPoint> listed;
        for (const Part &p : listedParts())
            for (const QRect &r : p.pixels)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        listed.insert(QPoint(x, y));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (listed.contains(QPoint(x, y)))
                    continue;
                const QRgb c = image.pixel(x, y);
                // Black is accepted anywhere in a corridor here, even in stray spots; the
                // single-run check in edgeRows is what excludes those.
                const bool corridor = std::any_of(edgeCorridors().begin(), edgeCorridors().end(),
                                                  [&](const QRect &r) { return r.contains(x, y); });
                if (corridor)
                    QVERIFY2(c == black || qAlpha(c) == 0, qPrintable(at(x, y)));
                else
                    QVERIFY2(qAlpha(c) == 0, qPrintable(at(x, y)));
            }
        }
    }

    // For each edge, known and corridor rows together must cover consecutive rows without repeats.
    // B to C, for instance, takes 23, 25 and 27 from the table and 24 and 26 from the image.
    void edgeRows_data()
    {
        QTest::addColumn<QList<QRect>>("known");      // rows the icon lists
        QTest::addColumn<QList<QRect>>("corridors");  // rows to read from the image
        QTest::addColumn<int>("direction");           // +1 runs right going down, -1 left
        QTest::addColumn<int>("width");               // pixels per row, 0 if not fixed
        QList<QRect> rowsAB;
        QList<QRect> rowsAD;
        // The corridors stop at columns 14 and 17 because the edge A to C fills 15 and 16 and
        // would otherwise count as part of the run.
        for (int y = 8; y <= 19; ++y) {
            rowsAB << span(3, 14, y);
            rowsAD << span(17, 28, y);
        }
        // The listed rows pin both ends: from 12-13 in row 7 to 3-4 in row 20 is 9 columns left
        // over 13 rows, so some rows must repeat the position above.
        QTest::newRow("A to B") << QList<QRect>{span(12, 13, 7), span(3, 4, 20), span(3, 4, 21)} << rowsAB << -1 << 2;
        QTest::newRow("A to D") << QList<QRect>{span(17, 18, 7), span(27, 28, 20)} << rowsAD << 1 << 2;
        QTest::newRow("B to C") << QList<QRect>{span(3, 7, 23), span(7, 9, 25), span(10, 12, 27)}
                                << QList<QRect>{span(3, 14, 24), span(3, 14, 26)} << 1 << 0;
        QTest::newRow("D to C") << QList<QRect>{span(24, 28, 22), span(21, 24, 25), span(18, 21, 27)}
                                << QList<QRect>{span(17, 28, 23), span(17, 28, 24), span(17, 24, 26)} << -1 << 0;
    }

    // The unlisted rows of an edge: one run each, joined to the rows above and below and
    // moving steadily one way.
    void edgeRows()
    {
        QFETCH(QList<QRect>, known);
        QFETCH(QList<QRect>, corridors);
        QFETCH(int, direction);
        QFETCH(int, width);
        const QImage image = programIconImage();
        QList<QRect> rows = known;
        for (const QRect &c : corridors) {
            // Only the top row of a corridor is read, so each rectangle must be one pixel high.
            const auto [first, last] = runIn(image, c);
            QVERIFY2(first >= 0, qPrintable(QString("row %1: not one run").arg(c.top())));
            if (width > 0)
                QVERIFY2(last - first + 1 == width, qPrintable(QString("row %1").arg(c.top())));
            rows << span(first, last, c.top());
        }
        // Known rows come first in the list, so B to C stands as 23, 25, 27, 24, 26 until sorted;
        // the comparison of neighbours needs them from top to bottom.
        std::sort(rows.begin(), rows.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QRect &up = rows[i - 1];
            const QRect &down = rows[i];
            QCOMPARE(down.top(), up.top() + 1);
            // The extra pixel on either side admits diagonal contact: below a run 12-13, a run
            // 10-11 joins, while 9-10 does not.
            QVERIFY2(down.left() <= up.right() + 1 && down.right() >= up.left() - 1,
                     qPrintable(QString("rows %1 and %2 do not join").arg(up.top()).arg(down.top())));
            // Both ends are checked, and a zero shift passes. Between 3-7 and 7-9 in B to C, the
            // middle row must start at 3 to 7 and end at 7 to 9.
            QVERIFY2((down.left() - up.left()) * direction >= 0 && (down.right() - up.right()) * direction >= 0,
                     qPrintable(QString("row %1 turns back").arg(down.top())));
        }
    }

    // The letter B touches the edge A to B in rows 17 to 19.
    void letterBTouchesEdge()
    {
        const QImage image = programIconImage();
        for (int y = 17; y <= 19; ++y) {
            // Column 3 lies just right of the letter's last column, 2, and the rows above and
            // below count as diagonal contact. Row 19 can thus be met by the listed pixel (3, 20).
            const bool touches =
                image.pixel(3, y - 1) == black || image.pixel(3, y) == black || image.pixel(3, y + 1) == black;
            QVERIFY2(touches, qPrintable(QString("row %1").arg(y)));
        }
    }

    void icon()
    {
        const QIcon icon = programIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        // QImage equality takes the format into account, and a pixmap may hand back another one,
        // hence the conversion before comparing.
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32), programIconImage());
        // Copies of one QIcon share a cache key while separately built icons differ, so repeated
        // calls must return the same icon.
        QCOMPARE(programIcon().cacheKey(), icon.cacheKey());
    }
};

// QIcon and QPixmap need a GUI application object, which the guiless main would not create.
QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
