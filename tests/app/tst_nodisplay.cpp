// The built program started where there is no display to open.
#include <QProcess>
#include <QTest>

namespace {

// This environment with DISPLAY, the platform choice and the Wayland session's
// variables as given (a null string: unset).
QProcessEnvironment environment(const QString &display, const QString &platform, const QString &wayland = {},
                                const QString &session = {})
{
    // The rest of the environment is kept. The four variables are removed before the given ones go
    // in, so the desktop the test runs on cannot change the outcome.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    env.remove(QStringLiteral("DISPLAY"));
    // isNull(), not isEmpty(): a null string leaves DISPLAY unset, while "" sets it to nothing,
    // and the program words these two cases differently.
    if (!display.isNull())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isNull())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!wayland.isNull())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    if (!session.isNull())
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), session);
    return env;
}

}

// Runs the built binary as a child process and judges it from outside, by its output, exit status
// and how long it lives.
class TstNoDisplay : public QObject {
    Q_OBJECT
private slots:
    void saysSoAndExits_data();
    void saysSoAndExits();
    void chosenPlatformIsLeftAlone();
};

// clang-format off
void TstNoDisplay::saysSoAndExits_data()
{
    // The row values below follow the order of these columns, and QFETCH finds them by these
    // names.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("line");
    // Default-constructed, hence null, which environment() reads as unset; the "" in the rows is
    // empty but not null.
    const QString unset;
    QTest::newRow("DISPLAY unset") << unset << unset << unset << unset
                                   << "tetrasec: cannot open the display (DISPLAY is not set)\n";
    QTest::newRow("DISPLAY empty") << "" << unset << unset << unset
                                   << "tetrasec: cannot open the display (DISPLAY=\"\")\n";
    QTest::newRow("no such display") << ":12345" << unset << unset << unset
                                     << "tetrasec: cannot open the display (DISPLAY=\":12345\")\n";
    QTest::newRow("xcb chosen, no such display") << ":12345" << "xcb" << unset << unset
                                                 << "tetrasec: cannot open the display (DISPLAY=\":12345\")\n";
    // An empty platform choice must count as no choice and give the same message.
    QTest::newRow("empty platform choice") << ":12345" << "" << unset << unset
                                           << "tetrasec: cannot open the display (DISPLAY=\":12345\")\n";
    // On a Wayland desktop the program runs through XWayland all the same.
    QTest::newRow("Wayland session, DISPLAY unset") << unset << unset << "wayland-0" << "wayland"
                                                    << "tetrasec: cannot open the display (DISPLAY is not set)\n";
    QTest::newRow("WAYLAND_DISPLAY, no such display") << ":12345" << unset << "wayland-0" << unset
                                                      << "tetrasec: cannot open the display (DISPLAY=\":12345\")\n";
    // This row and the one before set one Wayland variable each, so either sign is tried without
    // the other.
    QTest::newRow("XDG_SESSION_TYPE wayland, no such display") << ":12345" << unset << unset << "wayland"
                                                               << "tetrasec: cannot open the display (DISPLAY=\":12345\")\n";
}
// clang-format on

// One line on stderr, nothing on stdout, status 1; no abort.
void TstNoDisplay::saysSoAndExits()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QString, wayland);
    QFETCH(QString, session);
    QFETCH(QString, line);
    QProcess program;
    program.setProcessEnvironment(environment(display, platform, wayland, session));
    program.start(QStringLiteral(TETRASEC_BINARY), {});
    // False if the program did not start or still runs after 20 seconds.
    QVERIFY(program.waitForFinished(20000));
    // Checked before the exit code, which means something only after a normal exit; an abort shows
    // up here as a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The whole of stderr is compared, so one extra warning line fails the row.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), line);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// A platform the user chose runs as before, display or none: offscreen starts and stays.
void TstNoDisplay::chosenPlatformIsLeftAlone()
{
    QProcess program;
    program.setProcessEnvironment(environment(QString(), QStringLiteral("offscreen")));
    program.start(QStringLiteral(TETRASEC_BINARY), {});
    // Must come first: waitForFinished() is also false for a program that did not start, and the
    // next check would then pass on nothing.
    QVERIFY(program.waitForStarted());
    // Here the timeout is the wanted result: the program still runs after 1.5 seconds.
    QVERIFY(!program.waitForFinished(1500));
    program.kill();
    // Lets the killed process end before its stderr is read.
    program.waitForFinished(5000);
    QVERIFY(!program.readAllStandardError().contains("cannot open the display"));
}

// Needs no display itself, so the test can run where there is none.
QTEST_GUILESS_MAIN(TstNoDisplay)
#include "tst_nodisplay.moc"
