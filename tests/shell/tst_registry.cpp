/*
 * Drives a ScreenRegistry over three small screens, hub, a and b, and checks how they are built,
 * shown, hidden, focused and closed. Each test makes its own registry from fixture(), so screens
 * and their state do not pass from one test to the next. click() sends a mouse click to a named
 * control, and the handler in that control's definition then acts on the registry. Tests that read
 * QApplication::focusWidget() first wait for the window to become active, as it gives null while
 * no window of the program has the focus.
 */
#include "shell/look.h"
#include "shell/registry.h"

#include <QApplication>
#include <QBackingStore>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tetrasec::shell;
using K = ControlKind;

namespace {

// clang-format off
const ControlDef kHub[] = {
    {.name = "exit", .kind = K::CommandButton, .left = 120, .top = 120, .width = 1200, .height = 450, .tabIndex = 0,
     .caption = "Выход", .back = kSalmon, .onClick = Handler::end()},
    {.name = "toA", .kind = K::CommandButton, .left = 120, .top = 720, .width = 1200, .height = 450, .tabIndex = 1,
     .caption = "A", .back = kSalmon, .onClick = Handler::switchTo("a")},
    {.name = "toB", .kind = K::CommandButton, .left = 120, .top = 1320, .width = 1200, .height = 450, .tabIndex = 2,
     .caption = "B", .back = kSalmon, .onClick = Handler::switchTo("b")},
};
// clang-format on
// clang-format off
const ControlDef kA[] = {
    {.name = "Frame", .kind = K::Frame, .left = 120, .top = 120, .width = 6000, .height = 6000, .tabIndex = 0,
     .caption = "Рамка", .back = kLightPink},
    {.name = "var1", .kind = K::OptionButton, .container = "Frame", .left = 300, .top = 450, .width = 1500,
     .height = 255, .tabIndex = 1, .caption = "один", .back = kLightPink, .onClick = Handler::recordChoice()},
    {.name = "var2", .kind = K::OptionButton, .container = "Frame", .left = 300, .top = 900, .width = 1500,
     .height = 255, .tabIndex = 2, .caption = "два", .back = kLightPink, .onClick = Handler::recordChoice()},
    {.name = "otvet", .kind = K::CommandButton, .container = "Frame", .left = 300, .top = 1500, .width = 1200,
     .height = 450, .tabIndex = 3, .caption = "Ответ", .back = kSalmon,
     .onClick = Handler::checkAnswer()},
    {.name = "back", .kind = K::CommandButton, .container = "Frame", .left = 300, .top = 2100, .width = 1200,
     .height = 450, .tabIndex = 4, .caption = "Назад", .back = kSalmon,
     .onClick = Handler::switchTo("hub")},
};
// clang-format on

const ScreenDef kHubDef{.name = "hub", .caption = "Hub", .controls = kHub};
const ScreenDef kADef{.name = "a", .caption = "A", .controls = kA};
// With no controls, b is a bare window to show, hide and switch to; leaving it takes a direct call
// on the registry.
const ScreenDef kBDef{.name = "b", .caption = "B", .controls = {}};

// The catalogue points at the definitions above, which live as long as the program, so it can be
// returned by value. The answer check belongs to a; hub and b are listed without one.
Catalogue fixture(ChoiceRecorder recordChoice = {}, AnswerCheck checkA = {})
{
    return Catalogue{{{&kHubDef}, {&kADef, std::move(checkA)}, {&kBDef}}, std::move(recordChoice)};
}

void click(Screen &s, const char *control)
{
    QWidget *c = s.control(QString::fromLatin1(control));
    // QVERIFY returns from this helper alone: a missing control marks the test as failed, but the
    // calling test runs on.
    QVERIFY(c);
    // The point is near the left edge because a plain QRadioButton takes clicks on its indicator
    // and text, and the centre of a wide option with a short caption could miss both.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
}

}

class TstRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tetrasec::shell::registerFonts(); }
    void lazyAndSingle();
    void hideOfUnbuiltScreenBuildsItHidden();
    void showTwiceStaysVisible();
    void switchHidesSourceShowsTarget();
    void stateKeptAcrossHideAndShow();
    void focusFirstShowAndReshow();
    void movedScreenComesBackWhereLeft();
    void hiddenScreenGivesBackItsBackingStore();
    void hooksGetTheirClicks();
    void exitEndsTheEventLoop();
    void closingHidesAndLastCloseEnds();
};

void TstRegistry::lazyAndSingle()
{
    ScreenRegistry r(fixture());
    // existing() looks a screen up without building it, so it can show what has not been built;
    // get() would build it and spoil the check.
    QCOMPARE(r.existing("a"), nullptr);
    QCOMPARE(r.existing("hub"), nullptr);
    Screen &a1 = r.get("a");
    Screen &a2 = r.get("a");
    QCOMPARE(&a1, &a2);
    QCOMPARE(r.existing("a"), &a1);
    QVERIFY(!a1.isVisible());
    QCOMPARE(r.existing("hub"), nullptr);  // nothing else was built
    QCOMPARE(r.existing("b"), nullptr);

    // Reached by two routes, one instance.
    r.show("hub");
    click(r.get("hub"), "toA");
    QCOMPARE(r.existing("a"), &a1);
    QCOMPARE(r.existing("b"), nullptr);
}

void TstRegistry::hideOfUnbuiltScreenBuildsItHidden()
{
    ScreenRegistry r(fixture());
    // The screen has to exist after hide(), since closing the program later counts on hidden
    // screens too.
    r.hide("b");
    QVERIFY(r.existing("b"));
    QVERIFY(!r.existing("b")->isVisible());
    QVERIFY(r.visibleScreens().isEmpty());
}

void TstRegistry::showTwiceStaysVisible()
{
    ScreenRegistry r(fixture());
    r.show("b");
    r.show("b");
    QVERIFY(r.get("b").isVisible());
    // The second show() must not list the screen twice.
    QCOMPARE(r.visibleScreens().size(), 1);
}

void TstRegistry::switchHidesSourceShowsTarget()
{
    ScreenRegistry r(fixture());
    r.show("hub");
    r.show("b");  // a second visible screen is left as it is
    click(r.get("hub"), "toA");
    QVERIFY(!r.get("hub").isVisible());
    QVERIFY(r.get("a").isVisible());
    QVERIFY(r.get("b").isVisible());
}

void TstRegistry::stateKeptAcrossHideAndShow()
{
    ScreenRegistry r(fixture());
    r.show("hub");
    click(r.get("hub"), "toA");
    Screen &a = r.get("a");
    // The pointer is taken before the screen is hidden and used after it is shown again, so the
    // controls must survive the round trip along with the screen.
    auto *var2 = qobject_cast<QRadioButton *>(a.control("var2"));
    click(a, "var2");
    QVERIFY(var2->isChecked());
    click(a, "back");
    QVERIFY(!a.isVisible());
    click(r.get("hub"), "toA");
    QCOMPARE(&r.get("a"), &a);
    QVERIFY(var2->isChecked());
    QVERIFY(!qobject_cast<QRadioButton *>(a.control("var1"))->isChecked());
}

void TstRegistry::focusFirstShowAndReshow()
{
    ScreenRegistry r(fixture());
    r.show("hub");
    Screen &hub = r.get("hub");
    QVERIFY(QTest::qWaitForWindowActive(&hub));
    // exit has tabIndex 0 on the hub, so it gets the focus on the first show.
    QCOMPARE(QApplication::focusWidget(), hub.control("exit"));

    // The frame takes no focus: the first option has it on the first show.
    hub.control("toA")->setFocus();
    click(hub, "toA");
    Screen &a = r.get("a");
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QCOMPARE(QApplication::focusWidget(), a.control("var1"));

    // Shown again, each screen has the control it had when hidden: a clicked
    // button has taken the focus.
    click(a, "back");
    QVERIFY(QTest::qWaitForWindowActive(&hub));
    QCOMPARE(QApplication::focusWidget(), hub.control("toA"));
    click(hub, "toA");
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QCOMPARE(QApplication::focusWidget(), a.control("back"));

    // Focus is set by hand and the switch is a direct call, so no click moves the focus. When a
    // returns it must have otvet, not back, which was clicked last.
    a.control("otvet")->setFocus();
    r.switchScreen(a, "b");
    QVERIFY(QTest::qWaitForWindowActive(&r.get("b")));
    r.switchScreen(r.get("b"), "a");
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QCOMPARE(QApplication::focusWidget(), a.control("otvet"));
}

void TstRegistry::movedScreenComesBackWhereLeft()
{
    ScreenRegistry r(fixture());
    r.show("hub");
    Screen &hub = r.get("hub");
    const QPoint first = hub.pos();
    hub.move(first + QPoint(37, 21));
    // The position is read back instead of computed from the offset, because the window system may
    // place the window somewhere else.
    const QPoint moved = hub.pos();
    r.hide("hub");
    r.show("hub");
    QCOMPARE(hub.pos(), moved);

    // A screen shown for the first time is centred.
    r.show("b");
    const QRect desk = r.get("b").screen()->availableGeometry();
    // Centres are whole pixels, so one pixel of difference is allowed. On a desktop 1921 wide the
    // centre is 960; a window 300 wide placed at 810 spans 810 to 1109 and has its centre at 959.
    QVERIFY(qAbs(r.get("b").frameGeometry().center().x() - desk.center().x()) <= 1);
    QVERIFY(qAbs(r.get("b").frameGeometry().center().y() - desk.center().y()) <= 1);
}

// While hidden a screen holds no pixels; shown again it has a backing store of
// its size and its state as it was.
void TstRegistry::hiddenScreenGivesBackItsBackingStore()
{
    ScreenRegistry r(fixture());
    r.show("a");
    Screen &a = r.get("a");
    QVERIFY(QTest::qWaitForWindowActive(&a));
    // The backing store gets its size when the window is painted, which happens in the event loop,
    // so the comparison is retried.
    QTRY_COMPARE(a.backingStore()->size(), a.size());
    click(a, "var2");
    QCOMPARE(QApplication::focusWidget(), a.control("var2"));
    // The second round shows that a store which was given back and made again can be given back
    // once more.
    for (int round = 0; round < 2; ++round) {
        r.hide("a");
        // Checked without waiting: the pixels must be gone by the time hide() returns.
        QVERIFY(a.backingStore()->size().isEmpty());
        r.show("a");
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QTRY_COMPARE(a.backingStore()->size(), a.size());
        QVERIFY(qobject_cast<QRadioButton *>(a.control("var2"))->isChecked());
        // This asks the window for its own focus widget, which does not need the window to be
        // active; the loop waits for exposure and no more.
        QCOMPARE(a.focusWidget(), a.control("var2"));
    }
}

void TstRegistry::hooksGetTheirClicks()
{
    QStringList calls;
    auto recordChoice = [&](Screen &s, const ControlDef &c) { calls << s.name() + ':' + QString::fromLatin1(c.name); };
    // The answer check is the one that screen "a" carries.
    auto checkA = [&](Screen &s, ScreenRegistry &reg) {
        // The switch to b is made by the check itself, through the registry it is handed.
        calls << s.name() + ":check";
        reg.switchScreen(s, "b");
    };
    ScreenRegistry r(fixture(recordChoice, checkA));
    r.show("a");
    click(r.get("a"), "var1");
    click(r.get("a"), "otvet");
    // The exact list also shows that a click on otvet reaches the check without being recorded as
    // a choice.
    QCOMPARE(calls, (QStringList{"a:var1", "a:check"}));
    QVERIFY(!r.get("a").isVisible());
    QVERIFY(r.get("b").isVisible());
}

void TstRegistry::exitEndsTheEventLoop()
{
    ScreenRegistry r(fixture());
    r.show("hub");
    r.hide("a");  // hidden screens close with the rest
    r.show("b");
    QSignalSpy ended(&r, &ScreenRegistry::ended);
    // The click has to come from inside exec(), because a quit requested before the loop starts
    // has no effect on it.
    QTimer::singleShot(0, [&] { click(r.get("hub"), "exit"); });
    // Exit code 99 fails the comparison with 0 below, so a program that does not end gives a
    // failed test and not a hang.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // guard
    QCOMPARE(QApplication::exec(), 0);
    // One signal for the whole program, though several screens close.
    QCOMPARE(ended.size(), 1);
    QVERIFY(r.visibleScreens().isEmpty());
    // After the end nothing else runs.
    click(r.get("hub"), "toB");
    QVERIFY(!r.get("b").isVisible());
}

void TstRegistry::closingHidesAndLastCloseEnds()
{
    ScreenRegistry r(fixture());
    r.show("hub");
    click(r.get("hub"), "toA");
    Screen &a = r.get("a");
    click(a, "var2");
    // toA has hidden the hub; showing it again makes two visible screens, so closing a is not yet
    // the last close.
    r.show("hub");
    // close() returns true when the window accepts the close event, so the screen must hide
    // without refusing it.
    QVERIFY(a.close());
    QVERIFY(!a.isVisible());
    QVERIFY(r.get("hub").isVisible());

    // The closed screen is the same instance with its state when shown again.
    click(r.get("hub"), "toA");
    QCOMPARE(r.existing("a"), &a);
    QVERIFY(qobject_cast<QRadioButton *>(a.control("var2"))->isChecked());

    // Closing one of two visible screens leaves the program running; closing
    // the last one ends it.
    QTimer::singleShot(0, [&] {
        QVERIFY(r.get("hub").close());
        QTimer::singleShot(0, [&] {
            QVERIFY(r.get("hub").isHidden() && a.isVisible());
            QVERIFY(a.close());
        });
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // guard
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(r.visibleScreens().isEmpty());
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class.
QTEST_MAIN(TstRegistry)
#include "tst_registry.moc"
