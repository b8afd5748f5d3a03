#include "walkthrough/steps.h"

#include <QTest>

class TstSteps : public QObject {
    Q_OBJECT
private slots:
    void six() { QCOMPARE(tetrasec::walkthrough::walkthroughScreens().size(), std::size_t(6)); }
};

QTEST_MAIN(TstSteps)
#include "tst_steps.moc"
