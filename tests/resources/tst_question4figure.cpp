#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question4Figure;

class TestQuestion4Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(question4Figure().size(), QSize(450, 233));
    }
};

QTEST_GUILESS_MAIN(TestQuestion4Figure)
#include "tst_question4figure.moc"
