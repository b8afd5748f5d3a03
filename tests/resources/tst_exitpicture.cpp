#include "resources/pictures.h"
#include "pixels.h"

#include <QTest>

using tetrasec::resources::exitPicture;

using namespace pixels;

class TestExitPicture : public QObject {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<QList<int>>("blackX");
        QTest::newRow("row 0: top-left corner left out") << 0 << QList<int>{89};
        QTest::newRow("row 1: only x 1 at the left") << 1 << QList<int>{1, 88, 89};
        QTest::newRow("row 2") << 2 << QList<int>{0, 1, 2, 3, 87, 88, 89};
        QTest::newRow("row 3: (0, 3) added") << 3 << QList<int>{0, 1, 2, 3, 4, 86, 87, 88, 89};
        QTest::newRow("row 10") << 10 << QList<int>{8, 9, 10, 11, 79, 80, 81, 82};
        QTest::newRow("row 44: bands meet") << 44 << QList<int>{42, 43, 44, 45, 46, 47, 48};
        QTest::newRow("row 45: bands overlap") << 45 << QList<int>{43, 44, 45, 46, 47};
        QTest::newRow("row 88") << 88 << QList<int>{1, 2, 3, 4, 86, 87, 88, 89};
        QTest::newRow("row 89") << 89 << QList<int>{0, 1, 2, 3, 87, 88, 89};
    }

    void rows() {
        QFETCH(int, y);
        QFETCH(QList<int>, blackX);
        const QImage image = exitPicture();
        QList<int> found;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(c == black || c == silver, qPrintable(QString("x %1").arg(x)));
            if (c == black)
                found.append(x);
        }
        QCOMPARE(found, blackX);
    }

    // Every row follows the two 4-pixel bands, apart from the five corner pixels.
    void wholeCross() {
        const QImage image = exitPicture();
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 90; ++x) {
                bool inCross = (x >= y - 2 && x <= y + 1) || (x >= 89 - y && x <= 92 - y);
                if (QPoint(x, y) == QPoint(0, 0) || QPoint(x, y) == QPoint(1, 0)
                    || QPoint(x, y) == QPoint(0, 1) || QPoint(x, y) == QPoint(2, 1))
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
