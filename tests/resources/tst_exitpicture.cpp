/*
 * Compares the 90 by 90 exit picture, pixel by pixel, with a black diagonal cross on silver
 * computed from two bands and a few exceptions. A mismatch stops the test and reports its
 * coordinates.
 */
#include "pixels.h"
#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::exitPicture;

using namespace pixels;

class TestExitPicture : public QObject {
    Q_OBJECT

private slots:
    // Every row follows the two 4-pixel bands, apart from the five corner pixels.
    void wholeCross()
    {
        const QImage image = exitPicture();
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 90; ++x) {
                // Row 10, for example, is black at x 8 to 11 and 79 to 82.
                bool inCross = (x >= y - 2 && x <= y + 1) || (x >= 89 - y && x <= 92 - y);
                if (QPoint(x, y) == QPoint(0, 0) || QPoint(x, y) == QPoint(1, 0) || QPoint(x, y) == QPoint(0, 1)
                    || QPoint(x, y) == QPoint(2, 1))
                    inCross = false;
                if (QPoint(x, y) == QPoint(0, 3))
                    inCross = true;
                QVERIFY2(image.pixel(x, y) == (inCross ? black : silver),
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestExitPicture)
#include "tst_exitpicture.moc"
