#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::step4Figure;

class TestStep4Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(step4Figure().size(), QSize(394, 233));
    }
};

QTEST_GUILESS_MAIN(TestStep4Figure)
#include "tst_step4figure.moc"
