#include "quiz/questions.h"

#include <QTest>

class TstTest2 : public QObject {
    Q_OBJECT
private slots:
    void rows() { QVERIFY(!tetrasec::quiz::test2Questions().empty()); }
};

QTEST_MAIN(TstTest2)
#include "tst_test2.moc"
