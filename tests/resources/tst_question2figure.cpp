#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question2Figure;

class TestQuestion2Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(question2Figure().size(), QSize(450, 233));
    }
};

QTEST_GUILESS_MAIN(TestQuestion2Figure)
#include "tst_question2figure.moc"
