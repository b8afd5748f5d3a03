#include "quiz/answerkey.h"

#include <QTest>

class TstAnswerKey : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(TstAnswerKey)
#include "tst_answerkey.moc"
