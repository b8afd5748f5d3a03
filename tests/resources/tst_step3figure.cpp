#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::step3Figure;

class TestStep3Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(step3Figure().size(), QSize(394, 233));
    }
};

QTEST_GUILESS_MAIN(TestStep3Figure)
#include "tst_step3figure.moc"
