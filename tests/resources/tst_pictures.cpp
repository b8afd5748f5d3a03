// Every built-in picture: its size, its format, and that it is drawn once.
#include "resources/pictures.h"

#include <QTest>

using namespace tetrasec::resources;

using PictureFn = QImage (*)();
// Needed at global scope, ahead of the class, so that a test row can carry the function pointer as
// a column value.
Q_DECLARE_METATYPE(PictureFn)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this with pictures() by name and runs that once a row. Rows hold the function,
    // not its image, so that the test can call it twice.
    void pictures_data()
    {
        QTest::addColumn<PictureFn>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        // The cast gives the value exactly the column's type, which QTest checks; values follow
        // the order of the addColumn calls.
        QTest::newRow("exit picture") << PictureFn(exitPicture) << QSize(90, 90) << false;
        QTest::newRow("test sheet") << PictureFn(testSheetPicture) << QSize(101, 127) << false;
        QTest::newRow("task figure") << PictureFn(taskFigure) << QSize(222, 233) << false;
        QTest::newRow("question 1") << PictureFn(question1Figure) << QSize(450, 233) << false;
        QTest::newRow("question 2") << PictureFn(question2Figure) << QSize(450, 233) << false;
        QTest::newRow("question 3") << PictureFn(question3Figure) << QSize(450, 233) << false;
        QTest::newRow("question 4") << PictureFn(question4Figure) << QSize(450, 233) << false;
        QTest::newRow("question 5") << PictureFn(question5Figure) << QSize(528, 233) << false;
        QTest::newRow("question 6") << PictureFn(question6Figure) << QSize(191, 186) << false;
        QTest::newRow("question 7") << PictureFn(question7Figure) << QSize(206, 215) << false;
        QTest::newRow("step 2") << PictureFn(step2Figure) << QSize(222, 233) << false;
        QTest::newRow("step 3") << PictureFn(step3Figure) << QSize(394, 233) << false;
        QTest::newRow("step 4") << PictureFn(step4Figure) << QSize(394, 233) << false;
        QTest::newRow("step 5") << PictureFn(step5Figure) << QSize(394, 233) << false;
        QTest::newRow("program icon") << PictureFn(programIconImage) << QSize(32, 32) << true;
    }

    // The stated size; opaque colour (the icon with its mask); the same image on
    // every call, drawn once.
    void pictures()
    {
        QFETCH(PictureFn, picture);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        const QImage image = picture();
        QCOMPARE(image.size(), size);
        // This looks at the image format, not the pixels: a fully opaque picture stored with an
        // alpha channel would fail a false row.
        QCOMPARE(image.hasAlphaChannel(), transparent);
        // Copies sharing the same data have equal cache keys, while separately drawn images differ
        // even with identical pixels, so drawing anew on each call fails here.
        QCOMPARE(picture().cacheKey(), image.cacheKey());
    }
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
