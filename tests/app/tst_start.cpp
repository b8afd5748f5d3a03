/*
 * Runs the program's start and the main menu on a real event loop and checks what comes up. The
 * tests that call start() queue a zero-delay timer first, so their checks run from inside start(),
 * which returns once the registry ends or the time limit exits with 99. The link and focus tests
 * skip start() and show the menu straight from the registry. Each test builds its own
 * ScreenRegistry, so no screen carries over to the next.
 */
#include "app/catalogue.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/start.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tetrasec;
using namespace tetrasec::shell;

namespace {

// Top-level widgets include hidden ones, so they are filtered: a screen that is built but not
// shown doesn't count.
QList<QWidget *> visibleWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w;
    return out;
}

}

class TstStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        configureApplication();
        registerFonts();
    }
    void startShowsOnlyTheMainMenu();
    void mainMenuTextsInTheProgramsFonts();
    void keysOnExitEndTheProgram_data();
    void keysOnExitEndTheProgram();
    void linksOpenTheirScreens_data();
    void linksOpenTheirScreens();
    void imageClickKeepsFocusOnExit();
};

void TstStart::startShowsOnlyTheMainMenu()
{
    ScreenRegistry r(app::catalogue());
    int rc = -1;
    // A failed check returns from this lambda only, which skips r.end(); the time limit below then
    // ends the loop and the exit code reports the failure.
    QTimer::singleShot(0, [&] {
        QCOMPARE(visibleWindows().size(), 1);
        QCOMPARE(visibleWindows().front()->objectName(), QString("glavnoemenu"));
        // Both sides are booleans: for "zadacha1" the entry passes as false == false, and for the
        // menu as true == true.
        for (const CatalogueEntry &e : app::catalogue().screens)
            QCOMPARE(r.existing(QString::fromLatin1(e.def->name)) != nullptr, qstrcmp(e.def->name, "glavnoemenu") == 0);
        Screen &menu = r.get("glavnoemenu");
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QCOMPARE(QApplication::focusWidget(), menu.control("exit"));
        const QRect desk = menu.screen()->availableGeometry();
        // QRect::center() works in whole pixels, so an even and an odd width can't share an exact
        // centre; one pixel of slack allows for that.
        QVERIFY(qAbs(menu.frameGeometry().center().x() - desk.center().x()) <= 1);
        QVERIFY(qAbs(menu.frameGeometry().center().y() - desk.center().y()) <= 1);
        r.end();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    rc = start(r);
    QCOMPARE(rc, 0);
    QCOMPARE(QApplication::windowIcon().isNull(), false);
    QCOMPARE(QApplication::applicationVersion(), QString("1.00"));
}

// The start makes the built-in fonts known only after the menu is built: by the
// time it is painted its texts are in the program's own faces, whole.
void TstStart::mainMenuTextsInTheProgramsFonts()
{
    ScreenRegistry r(app::catalogue());
    QTimer::singleShot(0, [&] {
        Screen &menu = r.get("glavnoemenu");
        // QFontInfo gives the face really in use, not the one asked for, so a silent fallback
        // fails here.
        QCOMPARE(QFontInfo(menu.control("Label4")->font()).family(), QString("PT Sans Narrow"));
        QCOMPARE(QFontInfo(menu.control("Label1")->font()).family(), QString("PT Sans"));
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
            auto *label = qobject_cast<TextLabel *>(menu.control(name));
            QVERIFY2(label && !label->cutsText(), name);
        }
        r.end();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(start(r), 0);
}

// clang-format off
void TstStart::keysOnExitEndTheProgram_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}
// clang-format on

void TstStart::keysOnExitEndTheProgram()
{
    QFETCH(int, key);
    ScreenRegistry r(app::catalogue());
    QSignalSpy ended(&r, &ScreenRegistry::ended);
    QTimer::singleShot(0, [&] {
        Screen &menu = r.get("glavnoemenu");
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        // Key_Enter is the keypad's key and carries the keypad modifier, as a real press does;
        // Key_Return comes without it.
        const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // Nothing here calls r.end(): the key alone must end the program, otherwise start()
        // returns 99.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(start(r), 0);
    QCOMPARE(ended.size(), 1);
    QVERIFY(visibleWindows().isEmpty());
}

// clang-format off
void TstStart::linksOpenTheirScreens_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("target");
    QTest::newRow("Image1") << "Image1" << "formavoprosa1";
    QTest::newRow("Image2") << "Image2" << "zadacha1";
    QTest::newRow("Image3") << "Image3" << "formavopros1";
}
// clang-format on

void TstStart::linksOpenTheirScreens()
{
    QFETCH(QString, image);
    QFETCH(QString, target);
    ScreenRegistry r(app::catalogue());
    r.show("glavnoemenu");
    Screen &menu = r.get("glavnoemenu");
    // mouseClick delivers its events before it returns, so the checks below need no wait.
    QTest::mouseClick(menu.control(image), Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(!menu.isVisible());
    QVERIFY(r.existing(target));
    QVERIFY(r.get(target).isVisible());
    QCOMPARE(r.visibleScreens().size(), 1);
}

void TstStart::imageClickKeepsFocusOnExit()
{
    // The main menu behind the task screen: its links work, its focus stays.
    ScreenRegistry r(app::catalogue());
    r.show("glavnoemenu");
    Screen &menu = r.get("glavnoemenu");
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QTest::mouseClick(menu.control("Image2"), Qt::LeftButton, {}, QPoint(5, 5));
    // Waiting here makes sure the menu has really lost the activation before it is shown again.
    QVERIFY(QTest::qWaitForWindowActive(&r.get("zadacha1")));
    r.show("glavnoemenu");
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QCOMPARE(QApplication::focusWidget(), menu.control("exit"));
}

QTEST_MAIN(TstStart)
#include "tst_start.moc"
