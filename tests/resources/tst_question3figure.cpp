#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question3Figure;

class TestQuestion3Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(question3Figure().size(), QSize(450, 233));
    }
};

QTEST_GUILESS_MAIN(TestQuestion3Figure)
#include "tst_question3figure.moc"
