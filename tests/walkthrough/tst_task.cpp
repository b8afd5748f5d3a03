/*
 * Checks the task screen and its five step screens against literal expected values: window
 * caption, client size, background colour, icon, and the exact text of labels and links.
 * Definitions are looked up by name and turned into live widgets by buildScreen. The window checks
 * build a new screen for each data row, while the text checks only read from one shared screen
 * built before the first test. No screen is shown here.
 */
#include "resources/pictures.h"
#include "shell/builder.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "walkthrough/steps.h"

#include <QAbstractButton>
#include <QTest>

using namespace tetrasec;
using namespace tetrasec::shell;
using namespace Qt::StringLiterals;

namespace {

const ScreenDef &definition(const char *name)
{
    // A linear search by exact, case-sensitive name; the first match wins.
    for (const ScreenDef &def : walkthrough::walkthroughScreens())
        if (qstrcmp(def.name, name) == 0)
            return def;
    // qFatal ends the program, so an unknown name never reaches the end of the function without a
    // return value.
    qFatal("no screen %s", name);
}

QString sp(int n)
{
    return QString(n, u' ');
}

// Labels and buttons keep their caption in text(), group boxes in title(), so the type is tried in
// turn. Precondition: w is one of these three kinds, as the last cast is used without a test.
QString captionOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    return qobject_cast<QGroupBox *>(w)->title();
}

}

class TstTask : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fonts come before the screen, so that they are already registered when its controls are
        // created.
        registerFonts();
        screen = buildScreen(definition("zadacha1"));
    }
    // Destroys the widgets while the application object still exists, which Qt requires.
    void cleanupTestCase() { screen.reset(); }

    void windows_data();
    void windows();
    void statement();
    void captions_data();
    void captions();

private:
    std::unique_ptr<Screen> screen;
};

// clang-format off
void TstTask::windows_data()
{
    // The columns must exist before the first row, and each row streams its values in this order;
    // QFETCH finds them by these names.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("zadacha1") << "zadacha1" << u"Задача"_s;
    QTest::newRow("zad1shag1") << "zad1shag1" << u"1ый шаг построения сечения"_s;
    QTest::newRow("zad1shag2") << "zad1shag2" << u"2ой шаг построения сечения"_s;
    QTest::newRow("zad1shag3") << "zad1shag3" << u"3ий шаг построения сечения"_s;
    QTest::newRow("zad1shag4") << "zad1shag4" << u"4ый шаг построения сечения"_s;
    QTest::newRow("zad1shag5") << "zad1shag5" << u"5ый шаг построения сечения"_s;
}
// clang-format on

void TstTask::windows()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // The temporary made by qPrintable lasts until buildScreen returns, long enough for the name
    // lookup.
    const auto s = buildScreen(definition(qPrintable(name)));
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(s->size(), QSize(626, 460));
    QCOMPARE(s->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    // QImage equality also compares the pixel format, so both sides are converted to the same one
    // first.
    QCOMPARE(s->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             resources::programIconImage().convertToFormat(QImage::Format_ARGB32));
}

void TstTask::statement()
{
    // The cast gives null for any other type of control, and QVERIFY then leaves the test before
    // the label is used.
    auto *label = qobject_cast<TextLabel *>(screen->control("Label1"));
    QVERIFY(label);
    const QString text = label->text();
    const QString given =
        u"Дано: Тетраэдр ABCD, точки N, K, M, лежащие соответственно на левой, правой и на нижней гранях."_s;
    const QString task = u"Задача: Построить сечения тетраэдра ABCD плоскостью MNK."_s;
    // One line: 13 spaces between the sentences, 96 after the second.
    QCOMPARE(text, given + sp(13) + task + sp(96));
}

// clang-format off
void TstTask::captions_data()
{
    // The step links misspell the word that vpered spells right.
    const QString misspelt = u"посторения"_s;
    const QString right = u"построения"_s;
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("word");
    QTest::newRow("shag1") << "shag1" << u"Перейти к шагу 1 посторения сечения"_s << misspelt;
    QTest::newRow("shag2") << "shag2" << u"Перейти к шагу 2 посторения сечения"_s << misspelt;
    QTest::newRow("shag3") << "shag3" << u"Перейти к шагу 3 посторения сечения"_s << misspelt;
    QTest::newRow("shag4") << "shag4" << u"Перейти к шагу 4 посторения сечения"_s << misspelt;
    QTest::newRow("shag5") << "shag5" << u"Перейти к шагу 5 посторения сечения"_s << misspelt;
    QTest::newRow("vpered") << "vpered" << u"Вперед (Перейти к 1ому шагу построения сечения)"_s << right;
    QTest::newRow("Frame1") << "Frame1" << u"задача №1"_s << QString();
}
// clang-format on

void TstTask::captions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, word);
    const QString shown = captionOf(screen->control(control));
    QCOMPARE(shown, caption);
    // Pins the spelling separately: if a caption were respelt both in the program and in the
    // table, the comparison above would pass but this would still fail.
    QVERIFY(shown.contains(word));
}

QTEST_MAIN(TstTask)
#include "tst_task.moc"
