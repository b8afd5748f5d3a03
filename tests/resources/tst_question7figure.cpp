#include "resources/pictures.h"

#include <QTest>

using tetrasec::resources::question7Figure;

class TestQuestion7Figure : public QObject {
    Q_OBJECT

private slots:
    void canvas() {
        QCOMPARE(question7Figure().size(), QSize(206, 215));
    }
};

QTEST_GUILESS_MAIN(TestQuestion7Figure)
#include "tst_question7figure.moc"
