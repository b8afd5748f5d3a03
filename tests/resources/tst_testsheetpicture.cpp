#include "pixels.h"
#include "resources/pictures.h"

#include <QRect>
#include <QSet>
#include <QTest>

using tetrasec::resources::testSheetPicture;

using namespace pixels;

namespace {

struct Box {
    QRect outline;
    QRect inside;
};

// The answer boxes: outline and hollow inside.
const QList<Box> &answerBoxes()
{
    // clang-format off
    static const QList<Box> list = {
        {area(4, 41, 8, 46), area(6, 43, 6, 44)},
        {area(4, 60, 9, 67), area(6, 62, 7, 65)},
        {area(6, 79, 11, 87), area(8, 81, 9, 85)},
        {area(5, 100, 10, 110), area(7, 102, 8, 108)},
    };
    // clang-format on
    return list;
}

// Everything black apart from the boxes, as spans.
const QList<QRect> &strokes()
{
    // clang-format off
    static const QList<QRect> list = {
        // The four lines of text with their ticks.
        span(5, 85, 6), span(5, 85, 7),
        span(6, 84, 13), span(6, 83, 14), span(83, 84, 12),
        span(15, 83, 20), span(15, 82, 21), span(82, 83, 19),
        span(7, 82, 26), span(7, 82, 27),
        // The question mark.
        span(84, 87, 21), span(84, 84, 22), span(87, 87, 22), span(84, 84, 23), span(87, 87, 23),
        span(84, 84, 24), span(87, 87, 24), span(84, 84, 25), span(87, 87, 25),
        span(85, 87, 26), span(85, 85, 27), span(86, 86, 30),
        // The line after each box.
        span(14, 78, 42), span(14, 78, 43),
        span(18, 79, 63), span(18, 79, 64),
        span(20, 79, 82), span(20, 78, 83), span(78, 79, 81),
        span(19, 77, 104), span(19, 76, 105), span(76, 77, 103),
    };
    // clang-format on
    return list;
}

QSet<QPoint> expectedBlack()
{
    QSet<QPoint> set;
    auto add = [&set](const QRect &r, bool on) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                on ? void(set.insert(QPoint(x, y))) : void(set.remove(QPoint(x, y)));
    };
    for (const Box &b : answerBoxes()) {
        add(b.outline, true);
        add(b.inside, false);
    }
    for (const QRect &r : strokes())
        add(r, true);
    return set;
}

}

class TestTestSheetPicture : public QObject {
    Q_OBJECT

private slots:
    void boxes_data()
    {
        QTest::addColumn<QRect>("outline");
        QTest::addColumn<QRect>("inside");
        int n = 1;
        for (const Box &b : answerBoxes())
            QTest::addRow("box %d", n++) << b.outline << b.inside;
    }

    // Outlines two pixels thick all round: the hollow inside that the table states
    // is the outline less two pixels on every side.
    void boxes()
    {
        QFETCH(QRect, outline);
        QFETCH(QRect, inside);
        QCOMPARE(inside, outline.adjusted(2, 2, -2, -2));
    }

    // Black exactly where the drawing is, silver everywhere else.
    void wholePicture()
    {
        const QImage image = testSheetPicture();
        const QSet<QPoint> ink = expectedBlack();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb want = ink.contains(QPoint(x, y)) ? black : silver;
                QVERIFY2(image.pixel(x, y) == want, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTestSheetPicture)
#include "tst_testsheetpicture.moc"
