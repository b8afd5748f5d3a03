#include "quiz/questions.h"

#include <QTest>

class TstTest1 : public QObject {
    Q_OBJECT
private slots:
    void rows() { QVERIFY(!tetrasec::quiz::test1Questions().empty()); }
};

QTEST_MAIN(TstTest1)
#include "tst_test1.moc"
