#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question1Figure;

class TestQuestion1Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(question1Figure().size(), QSize(450, 233));
    }
};

QTEST_GUILESS_MAIN(TestQuestion1Figure)
#include "tst_question1figure.moc"
