#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::step2Figure;

class TestStep2Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(step2Figure().size(), QSize(222, 233));
    }
};

QTEST_GUILESS_MAIN(TestStep2Figure)
#include "tst_step2figure.moc"
