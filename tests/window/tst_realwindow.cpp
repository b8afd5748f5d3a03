// Real windows on an X display with a window manager.
#include "app/catalogue.h"
#include "shell/start.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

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

}

class TstRealWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainMenuCentredWithFrameWithoutJump();
    void screenShowsTheMainMenu();
    void programEndsOnEnter();
};

void TstRealWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    configureApplication(*qApp);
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
    QTest::qWait(300);

    const QRect desk = menu.screen()->availableGeometry();
    const QRect frame = menu.frameGeometry();
    QVERIFY2(centredOn(frame, desk), qPrintable(QString("frame %1,%2 %3x%4 on %5x%6")
                                                    .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                    .arg(frame.height()).arg(desk.width()).arg(desk.height())));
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
    QTest::qWait(300);
    const QPoint origin = menu.mapToGlobal(QPoint(0, 0));
    const QImage shot = menu.screen()->grabWindow(0).toImage();
    auto at = [&](QPoint p) { return QColor(shot.pixel(origin + p)); };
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
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty())
        QSKIP("xdotool not installed");
    QProcess program;
    program.start(QStringLiteral(TETRASEC_BINARY), {});
    QVERIFY(program.waitForStarted());

    QProcess search;
    search.start(xdotool, {"search", "--sync", "--onlyvisible", "--name", QString::fromUtf8("Программа-тест по геометрии")});
    QVERIFY(search.waitForFinished(10000));
    const QByteArray wid = search.readAllStandardOutput().trimmed().split('\n').value(0);
    QVERIFY(!wid.isEmpty());
    QProcess::execute(xdotool, {"windowactivate", "--sync", QString::fromLatin1(wid)});
    QProcess::execute(xdotool, {"key", "Return"});
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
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
