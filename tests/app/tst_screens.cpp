// Every screen's client area, as shown and active with its first focus, against
// a reference picture in tests/app/screens/<name>.png, pixel for pixel.
//
// After an intended change to how something looks, record the references again
// and look at what changed before committing them:
//
//     scripts/record-screens [BUILD_DIR]        (default build/release)
//
// which runs this test with TETRASEC_RECORD_SCREENS=1. On a mismatch the test
// writes the actual picture and a diff (differing pixels red over a faded copy
// of the reference) to screens-actual/ beside the test binary, or to the temp
// folder where that cannot be written, and names both in its failure.

#include "app/catalogue.h"
#include "shell/look.h"
#include "shell/registry.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <memory>

using namespace tetrasec;
using namespace tetrasec::shell;

namespace {

QString referenceDir()
{
    return QStringLiteral(TETRASEC_SCREENS_DIR);
}

bool recording()
{
    return qEnvironmentVariableIntValue("TETRASEC_RECORD_SCREENS") != 0;
}

// The differing pixels in red over a faded grey copy of the reference.
QImage diffImage(const QImage &expected, const QImage &actual)
{
    QImage out(expected.size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        auto *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            const int grey = 191 + qGray(e[x]) / 4;
            o[x] = e[x] == a[x] ? qRgb(grey, grey, grey) : qRgb(255, 0, 0);
        }
    }
    return out;
}

// Where the pictures of a mismatch go: beside the test, else the temp folder.
QStringList mismatchDirs()
{
    return {QApplication::applicationDirPath() + QStringLiteral("/screens-actual"),
            QDir::tempPath() + QStringLiteral("/tetrasec-screens-actual")};
}

// Removes a screen's pictures left by an earlier mismatch.
void forget(const QString &name)
{
    for (const QString &dir : mismatchDirs()) {
        QFile::remove(dir + '/' + name + QStringLiteral(".png"));
        QFile::remove(dir + '/' + name + QStringLiteral("-diff.png"));
    }
}

// Saves the pictures of a mismatch and says where they are.
QString keep(const QString &name, const QImage &actual, const QImage &diff)
{
    for (const QString &dir : mismatchDirs()) {
        const QString actualPath = dir + '/' + name + QStringLiteral(".png");
        const QString diffPath = dir + '/' + name + QStringLiteral("-diff.png");
        if (QDir().mkpath(dir) && actual.save(actualPath) && (diff.isNull() || diff.save(diffPath)))
            return diff.isNull() ? actualPath : actualPath + QStringLiteral(" and ") + diffPath;
    }
    return QStringLiteral("nowhere (no folder could be written)");
}

}

class TstScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { registry.reset(); }
    void screenLooksAsRecorded_data();
    void screenLooksAsRecorded();

private:
    std::unique_ptr<ScreenRegistry> registry;
    QString shown;
};

void TstScreens::initTestCase()
{
    registerFonts();
    // Far from every window: no control is ever under the pointer.
    QCursor::setPos(-1000, -1000);
    registry = std::make_unique<ScreenRegistry>(app::catalogue([](QWidget *, const QString &) {}));
}

void TstScreens::screenLooksAsRecorded_data()
{
    QTest::addColumn<QString>("name");
    for (const CatalogueEntry &e : app::catalogue().screens)
        QTest::newRow(e.def->name) << QString::fromLatin1(e.def->name);
}

void TstScreens::screenLooksAsRecorded()
{
    QFETCH(QString, name);
    if (!shown.isEmpty())
        registry->hide(shown);
    registry->show(name);
    shown = name;
    Screen &screen = registry->get(name);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    if (QWidget *first = screen.focusOnShow())
        QCOMPARE(QApplication::focusWidget(), first);

    const QImage actual = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = referenceDir() + '/' + name + QStringLiteral(".png");
    if (recording()) {
        QVERIFY(QDir().mkpath(referenceDir()));
        QVERIFY2(actual.save(path, "PNG", 0), qPrintable(path));  // smallest file
        qInfo("recorded %s", qPrintable(path));
        return;
    }

    forget(name);
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        QFAIL(qPrintable(QStringLiteral("no reference %1 (record with scripts/record-screens); actual in %2")
                             .arg(path, keep(name, actual, {}))));
    if (expected.size() != actual.size())
        QFAIL(qPrintable(QStringLiteral("%1 x %2 instead of %3 x %4; actual in %5")
                             .arg(actual.width())
                             .arg(actual.height())
                             .arg(expected.width())
                             .arg(expected.height())
                             .arg(keep(name, actual, {}))));

    qsizetype differing = 0;
    QRect box;
    for (int y = 0; y < expected.height(); ++y) {
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            if (e[x] != a[x]) {
                ++differing;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing != 0)
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ, within %2 x %3 at (%4, %5); actual and diff in %6")
                             .arg(differing)
                             .arg(box.width())
                             .arg(box.height())
                             .arg(box.x())
                             .arg(box.y())
                             .arg(keep(name, actual, diffImage(expected, actual)))));
}

QTEST_MAIN(TstScreens)
#include "tst_screens.moc"
