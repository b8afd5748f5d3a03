#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::step5Figure;

class TestStep5Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(step5Figure().size(), QSize(394, 233));
    }
};

QTEST_GUILESS_MAIN(TestStep5Figure)
#include "tst_step5figure.moc"
