#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question5Figure;

class TestQuestion5Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(question5Figure().size(), QSize(528, 233));
    }
};

QTEST_GUILESS_MAIN(TestQuestion5Figure)
#include "tst_question5figure.moc"
