#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question6Figure;

class TestQuestion6Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(question6Figure().size(), QSize(191, 186));
    }
};

QTEST_GUILESS_MAIN(TestQuestion6Figure)
#include "tst_question6figure.moc"
