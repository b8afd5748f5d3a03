// The question screens at work: the recorded choice, the message window and the moves,
// on the real catalogue, driven by clicks and keys.
#include "app/catalogue.h"
#include "quiz/hooks.h"
#include "shell/look.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tetrasec;
using namespace tetrasec::shell;

namespace {

// Stands in for the message window: notes each text and what was visible meanwhile.
struct Messages {
    QStringList texts;
    QList<QStringList> visibleMeanwhile;
};

QStringList visibleNames(const ScreenRegistry &r)
{
    QStringList out;
    for (Screen *s : r.visibleScreens())
        out << s->name();
    out.sort();
    return out;
}

class Fixture {
public:
    Fixture()
        : registry(app::catalogue([this](QWidget *, const QString &text) {
              messages.texts << text;
              messages.visibleMeanwhile << visibleNames(registry);
          }))
    {
    }
    Messages messages;
    ScreenRegistry registry;

    Screen &screen(const char *name) { return registry.get(QString::fromLatin1(name)); }
    QAbstractButton *button(const char *screenName, const char *control)
    {
        return qobject_cast<QAbstractButton *>(screen(screenName).control(QString::fromLatin1(control)));
    }
    void click(const char *screenName, const char *control)
    {
        QWidget *w = screen(screenName).control(QString::fromLatin1(control));
        QVERIFY2(w, control);
        QVERIFY2(w->isVisible(), control);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
};

const QString kRight = QStringLiteral(u"Вы ответили правильно");
const QString kWrong = QStringLiteral(u"Вы ответили не правильно");

}

class TstQuizFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tetrasec::shell::registerFonts(); }
    void realMessageWindow_data();
    void realMessageWindow();
    void optionTakesClicksAcrossItsRow_data();
    void optionTakesClicksAcrossItsRow();
    void answerBeforeAnyChoiceDoesNothing();
    void focusAloneChoosesNothing();
    void choiceSurvivesTheWayRound();
    void screensNeverShareAChoice();
    void wrongAnswerRepeatsThenRightMovesOn();
    void arrowKeySelectsAndRecords();
    void test1LeadsIntoTest2();
    void endOfTest2_data();
    void endOfTest2();
};

// clang-format off
void TstQuizFlow::realMessageWindow_data()
{
    QTest::addColumn<QString>("dismissal");
    QTest::newRow("OK button") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
}
// clang-format on

// The real window: modal, caption "Тетрасек", the text, no icon, one OK button; the
// question stays visible behind it, and the moves come only after it is dismissed.
void TstQuizFlow::realMessageWindow()
{
    QFETCH(QString, dismissal);
    ScreenRegistry r(app::catalogue());
    r.show("formavoprosa1");
    Screen &q1 = r.get("formavoprosa1");
    QTest::mouseClick(q1.control("var1"), Qt::LeftButton, {}, QPoint(6, 8));

    bool seen = false;
    // Checks the box; returns early on a failed check, and the box is dismissed either way.
    const auto check = [&](QMessageBox *box) {
        QVERIFY(box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral(u"Тетрасек"));
        QCOMPARE(box->text(), kRight);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().first()->text(), QStringLiteral("OK"));
        QCOMPARE(box->buttonRole(box->buttons().first()), QMessageBox::AcceptRole);
        // A screen reader reads it as an alert with the text, and its button as "OK".
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(box);
        QVERIFY(alert);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Value), kRight);
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box->buttons().first());
        QVERIFY(ok);
        QCOMPARE(ok->role(), QAccessible::PushButton);
        QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("OK"));
        QVERIFY(q1.isVisible());
        QVERIFY(!r.existing("formavoprosa2"));
        seen = true;
    };
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        check(box);
        if (dismissal == "ok" && !box->buttons().isEmpty())
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        else if (dismissal == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (dismissal == "esc")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        if (box->isVisible())
            box->done(0);
    });
    QTest::mouseClick(q1.control("otvet"), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!q1.isVisible());
    QVERIFY(r.get("formavoprosa2").isVisible());
}

// clang-format off
void TstQuizFlow::optionTakesClicksAcrossItsRow_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("on the mark") << QPoint(6, 8);
    QTest::newRow("on the caption") << QPoint(30, 8);
    QTest::newRow("middle of the row") << QPoint(156, 8);
    QTest::newRow("fill near the right edge") << QPoint(300, 8);
    QTest::newRow("last pixel column") << QPoint(312, 8);
    QTest::newRow("top left corner") << QPoint(0, 0);
    QTest::newRow("bottom right corner") << QPoint(312, 16);
}
// clang-format on

// The whole rectangle of an option is the option: a click anywhere in it selects
// it, records the choice and takes the focus, and the answer then goes through.
void TstQuizFlow::optionTakesClicksAcrossItsRow()
{
    QFETCH(QPoint, at);
    Fixture f;
    f.registry.show("formavoprosa1");
    Screen &q1 = f.screen("formavoprosa1");
    QWidget *var1 = q1.control("var1");
    QCOMPARE(var1->size(), QSize(313, 17));
    QTest::mouseClick(var1, Qt::LeftButton, {}, at);
    QCOMPARE(quiz::selectedOption(q1), QStringLiteral("var1"));
    QVERIFY(!quiz::vybor(q1).isEmpty());
    QCOMPARE(q1.focusWidget(), var1);
    f.click("formavoprosa1", "otvet");
    QCOMPARE(f.messages.texts, QStringList{kRight});
    QCOMPARE(visibleNames(f.registry), QStringList{"formavoprosa2"});
}

void TstQuizFlow::answerBeforeAnyChoiceDoesNothing()
{
    Fixture f;
    f.registry.show("formavoprosa2");
    f.click("formavoprosa2", "otvet");
    QVERIFY(f.messages.texts.isEmpty());
    QCOMPARE(visibleNames(f.registry), QStringList{"formavoprosa2"});
    QVERIFY(!f.registry.existing("formavoprosa3"));
    QCOMPARE(quiz::vybor(f.screen("formavoprosa2")), QString());
    QCOMPARE(quiz::selectedOption(f.screen("formavoprosa2")), QString());
}

// The first focus of formavoprosa2 is its right option; having the focus chooses nothing.
void TstQuizFlow::focusAloneChoosesNothing()
{
    Fixture f;
    f.registry.show("formavoprosa2");
    Screen &q2 = f.screen("formavoprosa2");
    QVERIFY(QTest::qWaitForWindowActive(&q2));
    QCOMPARE(QApplication::focusWidget(), q2.control("var4"));
    QCOMPARE(quiz::selectedOption(q2), QString());
    QCOMPARE(quiz::vybor(q2), QString());
}

// Chosen, left for the main menu, opened again from it: the same option, the same
// answer at once.
void TstQuizFlow::choiceSurvivesTheWayRound()
{
    Fixture f;
    f.registry.show("glavnoemenu");
    f.click("glavnoemenu", "Image1");
    f.click("formavoprosa1", "var3");
    f.click("formavoprosa1", "naglav");
    QCOMPARE(visibleNames(f.registry), QStringList{"glavnoemenu"});
    f.click("glavnoemenu", "Image1");
    QVERIFY(f.button("formavoprosa1", "var3")->isChecked());
    f.click("formavoprosa1", "otvet");
    QCOMPARE(f.messages.texts, QStringList{kWrong});
    QCOMPARE(visibleNames(f.registry), QStringList{"formavoprosa1"});
}

void TstQuizFlow::screensNeverShareAChoice()
{
    Fixture f;
    f.registry.show("formavoprosa1");
    f.click("formavoprosa1", "var1");
    for (const char *other : {"formavoprosa2", "formavoprosa5", "formavopros1", "formavopros6"}) {
        QCOMPARE(quiz::vybor(f.screen(other)), QString());
        QCOMPARE(quiz::selectedOption(f.screen(other)), QString());
    }
    f.registry.show("formavopros1");
    f.click("formavopros1", "var2");
    QCOMPARE(quiz::selectedOption(f.screen("formavoprosa1")), QStringLiteral("var1"));
    QCOMPARE(quiz::selectedOption(f.screen("formavopros1")), QStringLiteral("var2"));
    QVERIFY(!quiz::vybor(f.screen("formavoprosa1")).isEmpty());
}

void TstQuizFlow::wrongAnswerRepeatsThenRightMovesOn()
{
    Fixture f;
    f.registry.show("formavoprosa1");
    f.click("formavoprosa1", "var3");
    for (int i = 0; i < 3; ++i)
        f.click("formavoprosa1", "otvet");
    QCOMPARE(f.messages.texts, (QStringList{kWrong, kWrong, kWrong}));
    QVERIFY(f.button("formavoprosa1", "var3")->isChecked());
    QCOMPARE(visibleNames(f.registry), QStringList{"formavoprosa1"});

    f.click("formavoprosa1", "var1");
    f.click("formavoprosa1", "otvet");
    QCOMPARE(f.messages.texts.last(), kRight);
    QCOMPARE(f.messages.visibleMeanwhile.last(), QStringList{"formavoprosa1"});  // moves wait for the message
    QCOMPARE(visibleNames(f.registry), QStringList{"formavoprosa2"});
}

// The arrow keys move the selection within the group and record it, as a click does.
void TstQuizFlow::arrowKeySelectsAndRecords()
{
    Fixture f;
    f.registry.show("formavoprosa1");
    Screen &q1 = f.screen("formavoprosa1");
    QVERIFY(QTest::qWaitForWindowActive(&q1));
    f.click("formavoprosa1", "var2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(quiz::selectedOption(q1), QStringLiteral("var1"));
    QCOMPARE(QApplication::focusWidget(), q1.control("var1"));
    f.click("formavoprosa1", "otvet");
    QCOMPARE(f.messages.texts, QStringList{kRight});
}

// Right answers all the way through the first test end on the first question of the second.
void TstQuizFlow::test1LeadsIntoTest2()
{
    Fixture f;
    f.registry.show("glavnoemenu");
    f.click("glavnoemenu", "Image1");
    const char *right[] = {"var1", "var4", "var4", "var1", "var3", "var2", "var4"};
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "formavoprosa" + QByteArray::number(i + 1);
        f.click(name.constData(), right[i]);
        f.click(name.constData(), "otvet");
    }
    QCOMPARE(f.messages.texts, (QStringList{kRight, kRight + u'!', kRight, kRight, kRight, kRight, kRight}));
    QCOMPARE(visibleNames(f.registry), QStringList{"formavopros1"});
}

// clang-format off
void TstQuizFlow::endOfTest2_data()
{
    QTest::addColumn<QString>("taskScreen");
    QTest::newRow("task screen never used") << "never";
    QTest::newRow("task screen hidden, with its state") << "hidden";
    QTest::newRow("task screen already visible") << "visible";
}
// clang-format on

// Hide the last question, show the main menu, hide and show the task screen: both end
// visible, the task screen last and active; nothing is reset.
void TstQuizFlow::endOfTest2()
{
    QFETCH(QString, taskScreen);
    Fixture f;
    if (taskScreen == "hidden") {
        f.registry.show("glavnoemenu");
        f.click("glavnoemenu", "Image2");
        f.click("zadacha1", "shag3");
        f.click("zad1shag3", "nachalo");
        f.click("zadacha1", "naglav");  // the task screen is hidden, its focus on naglav
        f.registry.hide("glavnoemenu");
    }
    f.registry.show("formavopros6");
    f.click("formavopros6", "var3");
    if (taskScreen == "visible") {
        f.click("formavopros6", "otvet");  // a first end of the test leaves the task screen up
        f.registry.show("formavopros6");
    }
    f.click("formavopros6", "otvet");

    QCOMPARE(f.messages.texts.last(), QStringLiteral(u"Вы ответили правильно!"));
    QCOMPARE(visibleNames(f.registry), (QStringList{"glavnoemenu", "zadacha1"}));
    Screen &task = f.screen("zadacha1");
    QTRY_COMPARE(QApplication::activeWindow(), &task);
    QVERIFY(f.button("formavopros6", "var3")->isChecked());
    QVERIFY(!quiz::vybor(f.screen("formavopros6")).isEmpty());
    if (taskScreen == "hidden")
        QCOMPARE(QApplication::focusWidget(), task.control("naglav"));
    else
        QCOMPARE(QApplication::focusWidget(), task.control("shag1"));
}

QTEST_MAIN(TstQuizFlow)
#include "tst_quizflow.moc"
