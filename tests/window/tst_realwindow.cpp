// Real windows on an X display with a window manager.
#include "app/catalogue.h"
#include "quiz/hooks.h"
#include "quiz/messagebox.h"
#include "shell/look.h"
#include "shell/start.h"
#include "shell/x11.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

using namespace tetrasec;
using namespace tetrasec::shell;

namespace {

// Notes where the window's frame is each time it is exposed.
class ExposeLog : public QObject {
public:
    QWidget *watched = nullptr;
    QList<QRect> frames;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && o->isWindowType()) {
            auto *w = static_cast<QWindow *>(o);
            if (w == watched->windowHandle() && w->isExposed())
                frames << w->frameGeometry();
        }
        return false;
    }
};

bool centredOn(const QRect &frame, const QRect &desk)
{
    return qAbs(frame.center().x() - desk.center().x()) <= 1 && qAbs(frame.center().y() - desk.center().y()) <= 1;
}

constexpr const char *kMenuTitle = "Программа-тест по геометрии";

// Drives the real program through xdotool, as a user at the X display would
// (this process's display, or the one named).
class Driver {
public:
    explicit Driver(const QString &display = {}) : m_xdotool(QStandardPaths::findExecutable("xdotool"))
    {
        m_env = QProcessEnvironment::systemEnvironment();
        if (!display.isEmpty())
            m_env.insert("DISPLAY", display);
    }
    bool available() const { return !m_xdotool.isEmpty(); }

    QByteArray run(const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(m_xdotool, args);
        p.waitForFinished(10000);
        return p.readAllStandardOutput().trimmed();
    }
    // The id of the visible window with this title, waiting for it to appear.
    // (A search can fail outright while other windows come and go: ask again.)
    QString window(const char *title)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            const QList<QByteArray> ids = visible(title);
            if (!ids.isEmpty())
                return QString::fromLatin1(ids.first());
            QTest::qWait(50);
        }
        return {};
    }
    // Starts the program and returns its main menu's window id.
    QString startProgram(QProcess &program)
    {
        program.setProcessEnvironment(m_env);
        program.start(QStringLiteral(TETRASEC_BINARY), {});
        if (!program.waitForStarted())
            return {};
        return window(kMenuTitle);
    }
    // The ids of the visible windows with this title.
    QList<QByteArray> visible(const char *title)
    {
        const QByteArray out = run({"search", "--onlyvisible", "--name", QString::fromUtf8(title)});
        return out.isEmpty() ? QList<QByteArray>() : out.split('\n');
    }

private:
    QString m_xdotool;
    QProcessEnvironment m_env;
};

}

class TstRealWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainMenuCentredWithFrameWithoutJump();
    void screenShowsTheMainMenu();
    void programEndsOnEnter();
    void linkThenCloseBoxEndsWithLastWindow();
    void endOfTest2LeavesTaskScreenOnTopAndActive();
    void answerByKeyboardShowsTheMessageWindow();
    void optionClickMidRowThenAnswerMovesOn();
    void messageWindowIsPlain();
    void screenShownAgainAsItWasLeft();
    void inputQueuedForAHiddenScreenDoesNothing_data();
    void inputQueuedForAHiddenScreenDoesNothing();
    void minimisedScreenComesBackWhenShown_data();
    void minimisedScreenComesBackWhenShown();
    void keyboardWorksAfterMessageWithoutWindowManager();
    void centresAtOnceWithoutFrameAnswers_data();
    void centresAtOnceWithoutFrameAnswers();
};

namespace {

namespace x11 = tetrasec::shell::x11;

// The window manager's view: client windows bottom to top, and the active one.
QList<WId> stacking()
{
    xcb_connection_t *c = x11::appConnection();
    QList<WId> ids;
    for (uint32_t id : x11::property32(c, x11::rootOf(c), x11::atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW))
        ids << id;
    return ids;
}

WId activeWindow()
{
    xcb_connection_t *c = x11::appConnection();
    return x11::windowProperty(c, x11::rootOf(c), x11::atom(c, "_NET_ACTIVE_WINDOW"));
}

// Returns once the window manager has dealt with everything this process asked
// of it so far: it handles requests in order, and answers a frame request on a
// fresh window last.
bool windowManagerSettled()
{
    xcb_connection_t *c = x11::appConnection();
    const xcb_window_t probe = x11::createPlainWindow(c, 10, 10);
    x11::requestFrameExtents(c, probe);
    xcb_flush(c);
    QDeadlineTimer deadline(5000);
    bool answered = false;
    while (!(answered = x11::frameExtents(c, probe).has_value()) && !deadline.hasExpired())
        QTest::qWait(5);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    QCoreApplication::processEvents();
    return answered;
}

// What the window shows on the display, its client area.
QImage onScreen(QWidget *w)
{
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits until the display shows the window as it renders itself now.
bool drawn(QWidget *w)
{
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (onScreen(w) == w->grab().toImage().convertToFormat(QImage::Format_RGB32))
            return true;
        QTest::qWait(10);
    }
    return false;
}

}

void TstRealWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    configureApplication();
    registerFonts();
    QVERIFY2(Driver().available(), "xdotool is needed to drive the program");
}

void TstRealWindow::mainMenuCentredWithFrameWithoutJump()
{
    ScreenRegistry r(app::catalogue());
    Screen &menu = r.get("glavnoemenu");
    ExposeLog log;
    log.watched = &menu;
    qApp->installEventFilter(&log);
    r.show("glavnoemenu");
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTRY_VERIFY(!menu.windowHandle()->frameMargins().isNull());
    QVERIFY(windowManagerSettled());

    const QRect desk = menu.screen()->availableGeometry();
    const QRect frame = menu.frameGeometry();
    QVERIFY2(centredOn(frame, desk), qPrintable(QString("frame %1,%2 %3x%4 on %5x%6")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(desk.width())
                                                    .arg(desk.height())));
    QCOMPARE(menu.geometry().size(), QSize(626, 460));
    QVERIFY(frame.height() > 460);  // a title bar is there
    // Where it first appeared is where it stays.
    QVERIFY(!log.frames.isEmpty());
    QCOMPARE(log.frames.first().topLeft(), frame.topLeft());
    r.end();
}

void TstRealWindow::screenShowsTheMainMenu()
{
    ScreenRegistry r(app::catalogue());
    r.show("glavnoemenu");
    Screen &menu = r.get("glavnoemenu");
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(drawn(&menu));
    const QImage shot = onScreen(&menu);
    auto at = [&](QPoint p) { return QColor(shot.pixel(p)); };
    QCOMPARE(at(QPoint(620, 455)), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(at(QPoint(170, 120)), QColor(0xFF, 0xC0, 0xC0));
    // The task figure inside Image2's border: white canvas, D's red centre, edge DB.
    const QPoint figure(192 + 2, 216 + 2);
    QCOMPARE(at(figure + QPoint(2, 2)), QColor(Qt::white));
    QCOMPARE(at(figure + QPoint(80, 26)), QColor(0xFF, 0, 0));
    QCOMPARE(at(figure + QPoint(81, 100)), QColor(0, 0, 0x80));
    QVERIFY(at(QPoint(192, 216)) != QColor(Qt::white));  // the border
    r.end();
}

void TstRealWindow::programEndsOnEnter()
{
    Driver x;
    QProcess program;
    const QString menu = x.startProgram(program);
    QVERIFY(!menu.isEmpty());
    x.run({"windowactivate", "--sync", menu});
    x.run({"key", "Return"});
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TstRealWindow::linkThenCloseBoxEndsWithLastWindow()
{
    Driver x;
    QProcess program;
    const QString menu = x.startProgram(program);
    QVERIFY(!menu.isEmpty());

    // Click the Test 1 picture: the menu goes, the first question comes.
    x.run({"mousemove", "--window", menu, "60", "380"});
    x.run({"click", "1"});
    const QString question = x.window("Вопросы по сечениям");
    QVERIFY(!question.isEmpty());
    QTRY_VERIFY(x.visible(kMenuTitle).isEmpty());

    // Closing the last visible window through the window manager ends the program.
    x.run({"windowactivate", "--sync", question});
    x.run({"key", "alt+F4"});
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
}

// Both the main menu and the task screen end up visible, the task screen above the
// menu and active, in each of the three ways the task screen can stand before.
void TstRealWindow::endOfTest2LeavesTaskScreenOnTopAndActive()
{
    ScreenRegistry r(app::catalogue([](QWidget *, const QString &) {}));
    auto click = [&](const char *screen, const char *control) {
        QWidget *w = r.get(screen).control(control);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    };
    Screen &menu = r.get("glavnoemenu");
    Screen &task = r.get("zadacha1");
    r.show("formavopros6");
    QVERIFY(QTest::qWaitForWindowActive(&r.get("formavopros6")));
    click("formavopros6", "var3");
    for (const char *round : {"task screen hidden", "task screen visible"}) {
        click("formavopros6", "otvet");
        QTRY_COMPARE(r.visibleScreens().size(), 2);
        QVERIFY2(menu.isVisible() && task.isVisible(), round);
        QVERIFY(QTest::qWaitForWindowExposed(&task));
        QTRY_COMPARE(activeWindow(), task.winId());
        QTRY_VERIFY2(stacking().indexOf(task.winId()) > stacking().indexOf(menu.winId()), round);
        QTRY_COMPARE(QApplication::activeWindow(), &task);
        // It stays so once the window manager has settled.
        QVERIFY(windowManagerSettled());
        QCOMPARE(activeWindow(), task.winId());
        QCOMPARE(QApplication::activeWindow(), &task);
        // The next round starts with the task screen still up.
        r.show("formavopros6");
        QVERIFY(QTest::qWaitForWindowActive(&r.get("formavopros6")));
    }
    r.end();
}

// The real program: Test 2 from the main menu, an option by Space and the arrow
// keys, the answer button by Tab and Space; the message window appears with its
// caption and goes with Return.
void TstRealWindow::answerByKeyboardShowsTheMessageWindow()
{
    Driver x;
    QProcess program;
    const QString menu = x.startProgram(program);
    QVERIFY(!menu.isEmpty());
    // Image3, the Test 2 link, at (488, 320) + (50, 60).
    x.run({"mousemove", "--window", menu, "538", "380"});
    x.run({"click", "1"});
    const QString question = x.window("Вопросы верно-неверно");
    QVERIFY(!question.isEmpty());
    x.run({"windowactivate", "--sync", question});
    // The focus is on "1ое": choose it, move down twice to "3ье", Tab on to the answer button.
    x.run({"key", "--delay", "60", "space", "Down", "Down", "Tab", "space"});
    const QString box = x.window("Тетрасек");
    QVERIFY(!box.isEmpty());
    x.run({"windowactivate", "--sync", box});
    x.run({"key", "Return"});
    QTRY_VERIFY(x.visible("Тетрасек").isEmpty());
    QVERIFY(!x.window("Вопросы верно-неверно").isEmpty());
    program.kill();
    program.waitForFinished(5000);
}

// The real program: a click in the middle of the first option's row, well past its
// caption, chooses it; "Ответ" then gives the right answer and moves on.
void TstRealWindow::optionClickMidRowThenAnswerMovesOn()
{
    constexpr const char *kQuestionTitle = "Вопросы по сечениям";
    Driver x;
    QProcess program;
    const QString menu = x.startProgram(program);
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished(5000);
    });
    QVERIFY(!menu.isEmpty());
    x.run({"mousemove", "--window", menu, "60", "380"});
    x.run({"click", "1"});
    const QString question = x.window(kQuestionTitle);
    QVERIFY(!question.isEmpty());
    x.run({"windowactivate", "--sync", question});
    // var1 covers x 56 to 368, y 144 to 160 of the client area; "Ответ" is at (32, 400), 129 x 33.
    x.run({"mousemove", "--window", question, "212", "152"});
    x.run({"click", "1"});
    x.run({"mousemove", "--window", question, "96", "416"});
    x.run({"click", "1"});
    const QString box = x.window("Тетрасек");
    QVERIFY2(!box.isEmpty(), "no message window: the click chose nothing");
    x.run({"windowactivate", "--sync", box});
    x.run({"key", "Return"});
    // The first question goes and the second, with the same title, comes.
    QTRY_VERIFY(!x.visible(kQuestionTitle).contains(question.toLatin1()));
    QTRY_COMPARE(x.visible(kQuestionTitle).size(), 1);
}

namespace {

int lightness(QRgb c)
{
    return qGray(c);
}
int chroma(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
}

// What the message window looked like on the display, taken while it was open.
struct MessageShot {
    QImage image;
    QRect button;      // in window pixels
    QRect buttonText;  // the caption's box, from the button's font
    int leftMargin = -1;
    QSize size;
    QByteArray hints;  // xprop's view of the window
};

}

// The message window's button shows only its caption "OK" on the face: no icon
// beside it; the text starts at the window's margin, with no room kept for a
// message icon; the window manager still gets a fixed-size modal dialog
// without minimise or maximise.
void TstRealWindow::messageWindowIsPlain()
{
    ScreenRegistry r(app::catalogue());
    r.show("formavoprosa1");
    Screen &q1 = r.get("formavoprosa1");
    QVERIFY(QTest::qWaitForWindowExposed(&q1));
    MessageShot shot;
    auto inspect = [&shot] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QTest::qWaitForWindowExposed(box) && drawn(box)) {
            QAbstractButton *ok = box->buttons().value(0);
            shot.image = box->screen()->grabWindow(box->winId()).toImage();
            shot.button = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
            const QFontMetrics fm(ok->font());
            shot.buttonText = QRect(QPoint(0, 0), fm.size(Qt::TextShowMnemonic, ok->text()));
            shot.leftMargin = box->layout()->contentsMargins().left();
            shot.size = box->size();
            QProcess xprop;
            xprop.start("xprop", {"-id", QString::number(box->winId()), "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS",
                                  "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"});
            xprop.waitForFinished(5000);
            shot.hints = xprop.readAllStandardOutput();
        }
        box->done(0);
    };
    // As in the program, the window opens from inside the running event loop.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, inspect);
        quiz::showMessage(&q1, QStringLiteral(u"Вы ответили правильно"));
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(15000, [] { QCoreApplication::exit(99); });  // never hang
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY2(!shot.image.isNull(), "the message window was not shown");
    QCOMPARE(shot.image.size(), shot.size);

    // The button's face inside its edge: the face colour and grey text only.
    const QRect face = shot.button.adjusted(3, 3, -3, -3);
    const QRgb faceColour = shot.image.pixel(face.topLeft() + QPoint(2, 2));
    int coloured = 0;
    QRect ink;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x) {
            const QRgb c = shot.image.pixel(x, y);
            if (chroma(c) > chroma(faceColour) + 24)
                ++coloured;
            if (lightness(c) < lightness(faceColour) - 60)
                ink |= QRect(x, y, 1, 1);
        }
    QCOMPARE(coloured, 0);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.width() <= shot.buttonText.width() + 1,
             qPrintable(QString("ink %1 px wide, the caption %2").arg(ink.width()).arg(shot.buttonText.width())));

    // The message text begins at the window's left margin.
    const QRgb back = shot.image.pixel(1, 1);
    int textLeft = -1;
    for (int x = 0; x < shot.image.width() && textLeft < 0; ++x)
        for (int y = 0; y < shot.button.top() - 1; ++y)
            if (lightness(shot.image.pixel(x, y)) < lightness(back) - 60) {
                textLeft = x;
                break;
            }
    QVERIFY(textLeft >= 0);
    QVERIFY2(textLeft <= shot.leftMargin + 2,
             qPrintable(QString("text at x %1, margin %2").arg(textLeft).arg(shot.leftMargin)));

    // What the window manager is told: fixed size, modal dialog, no minimise or maximise.
    const QString hints = QString::fromLatin1(shot.hints);
    const QRegularExpression motif(QStringLiteral("_MOTIF_WM_HINTS\\S* = 0x([0-9a-f]+), 0x([0-9a-f]+)"));
    const QRegularExpressionMatch m = motif.match(hints);
    QVERIFY2(m.hasMatch(), shot.hints.constData());
    const uint functions = m.captured(2).toUInt(nullptr, 16);
    QVERIFY(functions & 0x20);       // close
    QCOMPARE(functions & 0x18, 0u);  // neither minimise nor maximise
    const QString size = QStringLiteral("%1 by %2").arg(shot.size.width()).arg(shot.size.height());
    QVERIFY2(hints.contains("minimum size: " + size) && hints.contains("maximum size: " + size), qPrintable(hints));
    QVERIFY(hints.contains("_NET_WM_STATE_MODAL"));
    QVERIFY(hints.contains("_NET_WM_WINDOW_TYPE_DIALOG"));
}

// A screen that the user has moved, left and entered again comes back where it
// was left, without a move on the way, with its option, choice and focus, and
// looks as it did; while hidden it keeps no pixels.
void TstRealWindow::screenShownAgainAsItWasLeft()
{
    Driver x;
    ScreenRegistry r(app::catalogue([](QWidget *, const QString &) {}));
    // Real clicks, as the user makes them, at a point of a control.
    auto click = [&](Screen &s, const char *control, QPoint at = {}) {
        QWidget *w = s.control(QString::fromLatin1(control));
        const QPoint p = w->mapTo(&s, at.isNull() ? w->rect().center() : at);
        x.run({"mousemove", "--window", QString::number(s.winId()), QString::number(p.x()), QString::number(p.y()),
               "click", "1"});
    };
    Screen &menu = r.get("glavnoemenu");
    r.show("glavnoemenu");
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    click(menu, "Image1");
    Screen *q = nullptr;
    QTRY_VERIFY((q = r.existing("formavoprosa1")) && q->isActiveWindow());
    auto *var2 = qobject_cast<QRadioButton *>(q->control("var2"));
    click(*q, "var2", QPoint(6, var2->height() / 2));
    QTRY_VERIFY(var2->isChecked());
    const QString choice = quiz::vybor(*q);
    QVERIFY(!choice.isEmpty());

    // The user moves it, through the window manager.
    const QRect centred = q->frameGeometry();
    const QPoint target = q->geometry().topLeft() + QPoint(-150, 80);
    x.run({"windowmove", QString::number(q->winId()), QString::number(target.x()), QString::number(target.y())});
    QTRY_VERIFY(q->frameGeometry().topLeft() != centred.topLeft());
    const QRect frame = q->frameGeometry();
    // The client area as the screen shows it, with the pointer over no control.
    auto shot = [&] {
        x.run({"mousemove", "--window", QString::number(q->winId()), "3", "3"});
        auto overNoControl = [q] {
            const QList<QWidget *> controls = q->findChildren<QWidget *>();
            return q->underMouse()
                   && std::none_of(controls.begin(), controls.end(), [](QWidget *c) { return c->underMouse(); });
        };
        QDeadlineTimer deadline(5000);
        while (!overNoControl() && !deadline.hasExpired())
            QTest::qWait(10);
        return overNoControl() && drawn(q) ? onScreen(q) : QImage();
    };
    // The button that leaves has the focus when the screen is left.
    q->control("naglav")->setFocus();
    const QImage before = shot();

    click(*q, "naglav");
    QTRY_VERIFY(!q->isVisible() && menu.isActiveWindow());
    QVERIFY(q->backingStore()->size().isEmpty());
    ExposeLog log;
    log.watched = q;
    qApp->installEventFilter(&log);
    click(menu, "Image1");
    QTRY_VERIFY(q->isActiveWindow());
    const QImage after = shot();
    qApp->removeEventFilter(&log);

    QCOMPARE(q->frameGeometry(), frame);
    QVERIFY(!log.frames.isEmpty());
    for (const QRect &exposed : std::as_const(log.frames))
        QCOMPARE(exposed.topLeft(), frame.topLeft());
    QVERIFY(var2->isChecked());
    QCOMPARE(quiz::vybor(*q), choice);
    QCOMPARE(QApplication::focusWidget(), q->control("naglav"));
    QVERIFY2(!before.isNull() && !after.isNull(), "the screen was not drawn");
    QCOMPARE(after, before);
    r.end();
}

namespace {

// Where a user clicks a control: an option at its mark, anything else in its middle.
QPoint clickPoint(Screen &s, const char *control)
{
    QWidget *w = s.control(QString::fromLatin1(control));
    const QPoint at = qobject_cast<QRadioButton *>(w) ? QPoint(6, w->height() / 2) : w->rect().center();
    return w->mapTo(&s, at);
}

// xdotool commands that click these controls of the screen, one after another.
QStringList clicks(Screen &s, const QStringList &controls)
{
    QStringList args;
    for (const QString &control : controls) {
        const QPoint p = clickPoint(s, qPrintable(control));
        args << "mousemove"
             << "--window" << QString::number(s.winId()) << QString::number(p.x()) << QString::number(p.y()) << "click"
             << "1";
    }
    return args;
}

}

// clang-format off
void TstRealWindow::inputQueuedForAHiddenScreenDoesNothing_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("chosen");     // an option chosen first, or none
    QTest::addColumn<QStringList>("clicked");  // controls clicked back to back
    QTest::addColumn<QStringList>("keys");     // then keys typed back to back
    QTest::addColumn<QString>("shown");      // the one screen visible afterwards
    QTest::addColumn<QString>("focus");      // the left screen's focus afterwards
    QTest::newRow("two links") << "glavnoemenu" << QString() << QStringList{"Image2", "Image1"} << QStringList()
                               << "zadacha1" << "exit";
    QTest::newRow("a button, then an option") << "formavoprosa1" << "var1" << QStringList{"naglav", "var3"}
                                              << QStringList() << "glavnoemenu" << "naglav";
    QTest::newRow("keys") << "zadacha1" << QString() << QStringList() << QStringList{"space", "Tab", "space"}
                          << "zad1shag1" << "shag1";
}
// clang-format on

// Clicks and keys that reach a screen after an earlier one hid it do nothing:
// they are all queued before the program reads the first.
void TstRealWindow::inputQueuedForAHiddenScreenDoesNothing()
{
    QFETCH(QString, screen);
    QFETCH(QString, chosen);
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QFETCH(QString, focus);
    Driver x;
    ScreenRegistry r(app::catalogue([](QWidget *, const QString &) {}));
    Screen &s = r.get(screen);
    r.show(screen);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    if (!chosen.isEmpty()) {
        x.run(clicks(s, {chosen}));
        QTRY_VERIFY(qobject_cast<QAbstractButton *>(s.control(chosen))->isChecked());
    }
    QVERIFY(windowManagerSettled());
    QVERIFY(drawn(&s));

    // One xdotool run while this process reads nothing: all of it is queued.
    QStringList args = clicks(s, clicked);
    if (!keys.isEmpty())
        args << "key"
             << "--delay"
             << "0" << keys;
    x.run(args);

    Screen *target = nullptr;
    QTRY_VERIFY((target = r.existing(shown)) && target->isActiveWindow());
    QVERIFY(windowManagerSettled());
    QCoreApplication::processEvents();
    QList<QString> visible;
    for (Screen *v : r.visibleScreens())
        visible << v->name();
    QCOMPARE(visible, QList<QString>{shown});
    QCOMPARE(s.focusWidget(), s.control(focus));
    if (!chosen.isEmpty())
        QCOMPARE(quiz::selectedOption(s), chosen);
    r.end();
}

// clang-format off
void TstRealWindow::minimisedScreenComesBackWhenShown_data()
{
    QTest::addColumn<QString>("minimised");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("control");
    QTest::newRow("task screen, then the task link") << "zadacha1" << "glavnoemenu" << "Image2";
    QTest::newRow("main menu, then its button on the task screen") << "glavnoemenu" << "zadacha1" << "naglav";
}
// clang-format on

// After the end of Test 2 both the main menu and the task screen are up. The
// user minimises one and goes to it from the other: it comes back, in front
// and active, and the program does not seem to vanish.
void TstRealWindow::minimisedScreenComesBackWhenShown()
{
    QFETCH(QString, minimised);
    QFETCH(QString, from);
    QFETCH(QString, control);
    Driver x;
    ScreenRegistry r(app::catalogue([](QWidget *, const QString &) {}));
    r.show("glavnoemenu");
    r.show("zadacha1");
    Screen &gone = r.get(minimised);
    Screen &other = r.get(from);
    QVERIFY(QTest::qWaitForWindowExposed(&gone));
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    x.run({"windowminimize", "--sync", QString::number(gone.winId())});
    QTRY_VERIFY(gone.isMinimized());
    x.run({"windowactivate", "--sync", QString::number(other.winId())});
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(drawn(&other));

    x.run(clicks(other, {control}));
    QTRY_VERIFY(!other.isVisible());
    QTRY_VERIFY(!gone.isMinimized());
    QTRY_COMPARE(activeWindow(), gone.winId());
    QTRY_VERIFY(gone.isActiveWindow());
    QVERIFY(QTest::qWaitForWindowExposed(&gone));
    QCOMPARE(r.visibleScreens(), QList<Screen *>{&gone});
    r.end();
}

namespace {

// An X server of its own (1280 x 1024, 96 dpi) that no window manager manages.
class BareDisplay {
public:
    BareDisplay()
    {
        // Xvfb takes a free display and writes its number.
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"});
        m_server.waitForStarted();
        QDeadlineTimer deadline(10000);
        QByteArray number;
        while (!number.endsWith('\n') && m_server.state() == QProcess::Running && !deadline.hasExpired()) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        if (!number.endsWith('\n'))
            return;
        m_name = ":" + QString::fromLatin1(number.trimmed());
        xcb_connection_t *c = xcb_connect(qPrintable(m_name), nullptr);
        if (xcb_connection_has_error(c))
            xcb_disconnect(c);
        else
            m_c = c;
    }
    ~BareDisplay()
    {
        if (m_c)
            xcb_disconnect(m_c);
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    xcb_connection_t *connection() const { return m_c; }
    QString name() const { return m_name; }
    xcb_window_t root() const { return x11::rootOf(m_c); }
    xcb_atom_t atom(const char *name) const { return x11::atom(m_c, name); }

    xcb_window_t newWindow() const { return x11::createPlainWindow(m_c, 1, 1); }
    // Makes the root tell of a window manager at `check`, offering these atoms.
    void announceManager(xcb_window_t check, std::initializer_list<const char *> supported) const
    {
        const xcb_atom_t checkAtom = atom("_NET_SUPPORTING_WM_CHECK");
        x11::setWindowProperty(m_c, check, checkAtom, check);
        x11::setWindowProperty(m_c, root(), checkAtom, check);
        const std::vector<xcb_atom_t> atoms = x11::atoms(m_c, supported);
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, root(), atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.data());
    }

private:
    QProcess m_server;
    QString m_name;
    xcb_connection_t *m_c = nullptr;
};

}

// Without a window manager nobody gives the keyboard back when the message
// window goes: the program does, so the question screen takes keys again.
void TstRealWindow::keyboardWorksAfterMessageWithoutWindowManager()
{
    BareDisplay display;
    QVERIFY2(display.connection(), "no Xvfb of its own");
    Driver x(display.name());
    QProcess program;
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished(5000);
    });
    const QString menu = x.startProgram(program);
    QVERIFY(!menu.isEmpty());
    x.run({"mousemove", "--window", menu, "60", "380", "click", "1"});  // Image1
    const QString question = x.window("Вопросы по сечениям");
    QVERIFY(!question.isEmpty());
    // A wrong option (var2, at (56, 200) 305 x 17), then "Ответ".
    x.run({"mousemove", "--window", question, "62", "208", "click", "1"});
    x.run({"mousemove", "--window", question, "96", "416", "click", "1"});
    QVERIFY2(!x.window("Тетрасек").isEmpty(), "no message window");
    x.run({"key", "Return"});
    QTRY_VERIFY(x.visible("Тетрасек").isEmpty());

    // "Ответ" has the focus: Space presses it again.
    auto *focus = xcb_get_input_focus_reply(display.connection(), xcb_get_input_focus(display.connection()), nullptr);
    QVERIFY(focus);
    const xcb_window_t focused = focus->focus;
    free(focus);
    QCOMPARE(QString::number(focused), question);
    x.run({"key", "space"});
    QVERIFY2(!x.window("Тетрасек").isEmpty(), "the keys went nowhere");
}

// What the root window tells about a window manager that is not there to answer.
enum class Root { Nothing, CheckWindowGone, NoFrameRequests, SilentManager };

// clang-format off
void TstRealWindow::centresAtOnceWithoutFrameAnswers_data()
{
    QTest::addColumn<Root>("root");
    QTest::addColumn<bool>("asks");
    QTest::newRow("no window manager") << Root::Nothing << false;
    QTest::newRow("its check window gone") << Root::CheckWindowGone << false;
    QTest::newRow("a manager without frame requests") << Root::NoFrameRequests << false;
    QTest::newRow("a manager that offers them but never answers") << Root::SilentManager << true;
}
// clang-format on

// When nobody will answer a frame request, the program asks nobody, and when an
// answer does not come, nothing waits for it: the main menu maps at once,
// centred as a window without a frame.
void TstRealWindow::centresAtOnceWithoutFrameAnswers()
{
    QFETCH(Root, root);
    QFETCH(bool, asks);
    BareDisplay display;
    xcb_connection_t *c = display.connection();
    QVERIFY2(c, "no Xvfb of its own");
    if (root == Root::CheckWindowGone) {
        const xcb_window_t gone = display.newWindow();
        x11::setWindowProperty(c, display.root(), display.atom("_NET_SUPPORTING_WM_CHECK"), gone);
        xcb_destroy_window(c, gone);
    } else if (root == Root::NoFrameRequests) {
        display.announceManager(display.newWindow(), {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME"});
    } else if (root == Root::SilentManager) {
        display.announceManager(display.newWindow(), {"_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS"});
    }
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, display.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    const xcb_atom_t request = display.atom("_NET_REQUEST_FRAME_EXTENTS");

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display.name());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TETRASEC_BINARY), {});
    QVERIFY(program.waitForStarted());

    // Watch the root until the menu has been up for a while.
    bool asked = false;
    QElapsedTimer sinceAsked;
    qint64 askedToMapped = -1;
    xcb_window_t menu = XCB_WINDOW_NONE;
    QDeadlineTimer deadline(10000);
    QDeadlineTimer settled;
    while (!deadline.hasExpired() && (menu == XCB_WINDOW_NONE || !settled.hasExpired())) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            QThread::msleep(5);
            continue;
        }
        const int type = e->response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE && reinterpret_cast<xcb_client_message_event_t *>(e)->type == request) {
            asked = true;
            sinceAsked.start();
        }
        if (type == XCB_MAP_NOTIFY && menu == XCB_WINDOW_NONE
            && !reinterpret_cast<xcb_map_notify_event_t *>(e)->override_redirect) {
            menu = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
            if (asked)
                askedToMapped = sinceAsked.elapsed();
            settled = QDeadlineTimer(300);
        }
        free(e);
    }
    QVERIFY2(menu != XCB_WINDOW_NONE, "the main menu never mapped");
    auto *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, menu), nullptr);
    QVERIFY(geometry);
    const QRect at(geometry->x, geometry->y, geometry->width, geometry->height);
    free(geometry);
    program.kill();
    program.waitForFinished(5000);

    QVERIFY2(asked == asks, asks ? "the program did not ask" : "the program asked for a frame that nobody draws");
    // Waiting for the answer would hold the window back by a quarter of a second.
    if (asks)
        QVERIFY2(askedToMapped < 150, qPrintable(QString("mapped %1 ms after asking").arg(askedToMapped)));
    QCOMPARE(at, QRect((1280 - 626) / 2, (1024 - 460) / 2, 626, 460));
}

int main(int argc, char *argv[])
{
    // Without a display there is nothing to test here.
    if (!std::getenv("DISPLAY"))
        return 77;
    QApplication app(argc, argv);
    TstRealWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realwindow.moc"
