/*
 * Checks the task screen zadacha1 and its five step screens from the outside: where each button
 * leads, which texts and pictures are shown, and which control has the focus. The registries are
 * filled by catalogue(), which adds a bare window for the main menu so that moves out of the
 * walkthrough have a target. Tests click controls by name and then read the visible screens, the
 * focus or the control itself. The expected values are written out here, so a change to a screen's
 * definition needs a matching change in these tables.
 */
#include "resources/pictures.h"
#include "shell/controls.h"
#include "shell/look.h"
#include "shell/registry.h"
#include "walkthrough/steps.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace tetrasec;
using namespace tetrasec::shell;
using namespace Qt::StringLiterals;

namespace {

// The main menu lives in another library; a bare window of its name will do.
const ScreenDef kMenuStandIn{.name = "glavnoemenu", .caption = "menu"};

Catalogue catalogue()
{
    Catalogue c;
    c.screens.push_back({&kMenuStandIn});
    // The loop variable has to be a reference: its address goes into the catalogue, and the
    // address of a copy would dangle after each pass.
    for (const ScreenDef &def : walkthrough::walkthroughScreens())
        c.screens.push_back({&def});
    return c;
}

// In walking order, which six() compares; tabOrder_data() relies on the last step being at the
// end.
const QStringList kStepScreens{"zad1shag1", "zad1shag2", "zad1shag3", "zad1shag4", "zad1shag5"};

// Spells out a run of spaces as a number, so that the double spaces in the expected texts can be
// seen and counted.
QString sp(int n)
{
    return QString(n, u' ');
}

void click(Screen &s, const QString &control)
{
    QWidget *c = s.control(control);
    // The message gives screen and control, as in "zad1shag1.nazad", because the line reported is
    // the one in this helper, whichever test called it. The return leaves this helper alone.
    QVERIFY2(c, qPrintable(s.name() + '.' + control));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
}

// A set, so comparisons do not depend on the order in which the registry lists its screens.
QSet<QString> visibleNames(const ScreenRegistry &r)
{
    QSet<QString> names;
    for (const Screen *s : r.visibleScreens())
        names << s->name();
    return names;
}

QString focusedName()
{
    QWidget *w = QApplication::focusWidget();
    // An empty name when nothing has the focus, so a comparison fails with a readable value
    // instead of using a null pointer.
    return w ? w->objectName() : QString();
}

}

class TstSteps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tetrasec::shell::registerFonts(); }
    void six();
    void moves_data();
    void moves();
    void explanations_data();
    void explanations();
    void lookAlikeLetters();
    void lastStepLines();
    void figures_data();
    void figures();
    void onTheScreenItself();
    void firstFocus_data();
    void firstFocus();
    void tabOrder_data();
    void tabOrder();
    void focusComesBack_data();
    void focusComesBack();
};

void TstSteps::six()
{
    QStringList names;
    for (const ScreenDef &def : walkthrough::walkthroughScreens())
        names << QString::fromLatin1(def.name);
    QCOMPARE(names, QStringList{"zadacha1"} + kStepScreens);
}

// clang-format off
void TstSteps::moves_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("to");  // empty: the program ends; the source itself: nothing moves

    // Rows are named after the click, as in "zadacha1.shag1", so a failure tells which button went
    // wrong.
    const auto move = [](const char *from, const char *control, const char *to) {
        QTest::addRow("%s.%s", from, control) << from << control << to;
    };
    move("zadacha1", "shag1", "zad1shag1");
    move("zadacha1", "shag2", "zad1shag2");
    move("zadacha1", "shag3", "zad1shag3");
    move("zadacha1", "shag4", "zad1shag4");
    move("zadacha1", "shag5", "zad1shag5");
    // On the task screen vpered leads to the first step, just as shag1 does, and both nazad and
    // naglav lead to the menu.
    move("zadacha1", "vpered", "zad1shag1");
    move("zadacha1", "nazad", "glavnoemenu");
    move("zadacha1", "naglav", "glavnoemenu");
    move("zadacha1", "exit", "");

    move("zad1shag1", "nazad", "zadacha1");
    move("zad1shag1", "vpered", "zad1shag2");
    move("zad1shag2", "nazad", "zad1shag1");
    move("zad1shag2", "vpered", "zad1shag3");
    move("zad1shag3", "nazad", "zad1shag2");
    move("zad1shag3", "vpered", "zad1shag4");
    move("zad1shag4", "nazad", "zad1shag3");
    move("zad1shag4", "vpered", "zad1shag5");
    // The last step gets no vpered row; its tab order below has none either.
    move("zad1shag5", "nazad", "zad1shag4");
    for (const QString &step : kStepScreens) {
        // A local QByteArray keeps the characters alive while move() reads them as a C string.
        const QByteArray s = step.toLatin1();
        move(s, "nachalo", "zadacha1");
        move(s, "glavn", "glavnoemenu");
        move(s, "exit", "");
        // Source and target are the same: a click on a text or a picture must leave the screen
        // where it is.
        move(s, "Label1", s);
        move(s, "Image1", s);
    }
    move("zadacha1", "Frame1", "zadacha1");
    move("zadacha1", "Label1", "zadacha1");
    move("zadacha1", "Image1", "zadacha1");
}
// clang-format on

void TstSteps::moves()
{
    QFETCH(QString, from);
    QFETCH(QString, control);
    QFETCH(QString, to);

    // As at the end of the second test: the main menu and the source both show.
    ScreenRegistry r(catalogue());
    // The spy has to exist before the click, since the signal is sent while the click is handled.
    QSignalSpy ended(&r, &ScreenRegistry::ended);
    r.show("glavnoemenu");
    r.show(from);
    click(r.get(from), control);

    if (to.isEmpty()) {
        // The end is checked right after the click, without an event loop: one signal, and no
        // screen left visible, the menu included.
        QCOMPARE(ended.size(), 1);
        QVERIFY(r.visibleScreens().isEmpty());
        return;
    }
    QCOMPARE(ended.size(), 0);
    // The menu was visible from the start and stays so. For a move to the menu the set holds the
    // same name twice and shrinks to one, which then also shows that the source is hidden.
    QCOMPARE(visibleNames(r), (QSet<QString>{"glavnoemenu", to}));
}

// clang-format off
void TstSteps::explanations_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("text");
    // Adjacent literals join into one string before _s applies, and + binds tighter than <<, so
    // the whole text goes in as a single column.
    QTest::newRow("zad1shag1") << "zad1shag1"
        << u"Заметим, что никакие две точки плоскости сечения не лежат в плоскости "
        u"какой либо грани тетраэдра. Поэтому будем искать точку пересечения "
        u"прямой NK с плоскостью нижней грани ( той, где находится"_s + sp(2) + u"точка M)"_s;
    // The last letter of the plane's name is a Cyrillic one that looks like a Latin A; the escape
    // keeps the difference visible in the source.
    QTest::newRow("zad1shag2") << "zad1shag2"
        << u"Рассмотрим вспомогательную плоскость DNK. В грани DBC проведем прямую "
        u"DK до пересечения с прямой BC в точке K1, в грани DB\u0410 проведем прямую "
        u"DN до пересечения с прямой BA в точке N1"_s;
    QTest::newRow("zad1shag3") << "zad1shag3"
        << u"В плоскости DNK построим точку Q"_s + sp(2) + u"пересечения прямых NK и N1K1"_s;
    QTest::newRow("zad1shag4") << "zad1shag4"
        << u"В плоскости ABC прямая"_s + sp(2) + u"QM"_s + sp(2) +
        u"пересечется с прямой AB и прямой BC, в точках L и M1 "_s;
    // Two paragraphs, each closed by \r\n, and a Cyrillic first letter in the name of the second
    // plane, again written as an escape.
    QTest::newRow("zad1shag5") << "zad1shag5"
        << u"В плоскости ABD проведем прямую"_s + sp(2) + u"LN"_s + sp(2) + u"до пересечения с прямой DB, а"_s +
        sp(2) + u"в плоскости \u0421BD проведем прямую"_s + sp(2) + u"M1K"_s + sp(2) +
        u"до пересечения с прямой DB. Прямые LN и M1K"_s + sp(2) +
        u"пересекутся в точке K2 на ребре BD\r\nИскомое сечение - треугольник"_s + sp(2) + u"LK2M1\r\n"_s;
}
// clang-format on

void TstSteps::explanations()
{
    QFETCH(QString, screen);
    QFETCH(QString, text);
    ScreenRegistry r(catalogue());
    // get() builds the screen without showing it, which is enough to read a label.
    auto *label = qobject_cast<TextLabel *>(r.get(screen).control("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

void TstSteps::lookAlikeLetters()
{
    // The only words that mix the two alphabets are DBА of step 2 (a Cyrillic
    // last letter) and СBD of step 5 (a Cyrillic first letter); every other
    // name of a point, line or plane is Latin.
    ScreenRegistry r(catalogue());
    QStringList mixed;
    for (const QString &step : kStepScreens) {
        const QString text = qobject_cast<TextLabel *>(r.get(step).control("Label1"))->text();
        // The hyphen is not a separator, but standing alone it has no letters and so cannot count
        // as mixed.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("[\\s,.()]+")), Qt::SkipEmptyParts)) {
            bool latin = false, cyrillic = false;
            for (const QChar c : word) {
                latin |= c.isLetter() && c.unicode() < 0x80;
                cyrillic |= c.unicode() >= 0x400 && c.unicode() <= 0x4FF;
            }
            if (latin && cyrillic)
                mixed << step + ':' + word;
        }
    }
    QCOMPARE(mixed, (QStringList{u"zad1shag2:DB\u0410"_s, u"zad1shag5:\u0421BD"_s}));
}

void TstSteps::lastStepLines()
{
    ScreenRegistry r(catalogue());
    auto *label = qobject_cast<TextLabel *>(r.get("zad1shag5").control("Label1"));
    const QStringList parts = label->text().split(QStringLiteral("\r\n"));
    // Two breaks give three parts: both paragraphs and the empty rest after the final break.
    QCOMPARE(parts.size(), 3);
    QVERIFY(parts.at(2).isEmpty());  // the second line ends with its own break
    QVERIFY(!parts.at(0).contains(u'\r') && !parts.at(0).contains(u'\n'));
    QVERIFY(parts.at(0).endsWith(u"BD"));
    QVERIFY(parts.at(1).contains(u" \u002D "));  // a plain hyphen-minus
    QVERIFY(parts.at(1).endsWith(sp(2) + u"LK2M1"_s));

    // Laid out, the second line starts a line of its own.
    const QStringList lines = label->lines();
    QVERIFY(lines.size() >= 2);
    // The paragraph must appear whole among the laid-out lines, so it may neither wrap nor share a
    // line with the one before.
    QVERIFY(lines.contains(parts.at(1)));
    QVERIFY(lines.at(lines.indexOf(parts.at(1)) - 1).endsWith(u"BD"));
}

// clang-format off
void TstSteps::figures_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QImage>("picture");
    QTest::newRow("zadacha1") << "zadacha1" << resources::taskFigure();
    // The first step shows the same picture as the task; the later steps each have their own.
    QTest::newRow("zad1shag1") << "zad1shag1" << resources::taskFigure();
    QTest::newRow("zad1shag2") << "zad1shag2" << resources::step2Figure();
    QTest::newRow("zad1shag3") << "zad1shag3" << resources::step3Figure();
    QTest::newRow("zad1shag4") << "zad1shag4" << resources::step4Figure();
    QTest::newRow("zad1shag5") << "zad1shag5" << resources::step5Figure();
}
// clang-format on

void TstSteps::figures()
{
    QFETCH(QString, screen);
    QFETCH(QImage, picture);
    ScreenRegistry r(catalogue());
    auto *image = qobject_cast<ImageView *>(r.get(screen).control("Image1"));
    QVERIFY(image);
    // QImage compares by content, so an equal picture passes even if it is another object.
    QCOMPARE(image->picture(), picture);
    // The image is its picture and the 2 px border, nothing more.
    QCOMPARE(image->size(), picture.size() + QSize(2 * kBorderWidth, 2 * kBorderWidth));
}

void TstSteps::onTheScreenItself()
{
    ScreenRegistry r(catalogue());
    for (const QString &step : kStepScreens) {
        Screen &s = r.get(step);
        // Qt counts a control's position from its parent, so a control under the wrong parent
        // would appear in the wrong place. On the steps the parent is the screen; on the task it
        // is Frame1 for everything but the frame.
        for (const ControlDef &c : s.definition().controls)
            QVERIFY2(s.control(c.name)->parentWidget() == &s, qPrintable(step + '.' + c.name));
    }
    Screen &task = r.get("zadacha1");
    QWidget *frame = task.control("Frame1");
    QCOMPARE(frame->parentWidget(), &task);
    for (const ControlDef &c : task.definition().controls)
        if (task.control(c.name) != frame)
            QVERIFY2(task.control(c.name)->parentWidget() == frame, c.name);
}

// clang-format off
void TstSteps::firstFocus_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("zadacha1") << "zadacha1" << "shag1";
    for (const QString &step : kStepScreens)
        QTest::newRow(qPrintable(step)) << step << "nazad";
}
// clang-format on

void TstSteps::firstFocus()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    ScreenRegistry r(catalogue());
    Screen &s = r.get(screen);
    // Asked before the first show, focusOnShow() must already name the control; the checks after
    // it prove that the shown window really gives it the focus.
    QCOMPARE(s.focusOnShow(), s.control(control));
    r.show(screen);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QCOMPARE(focusedName(), control);
}

// clang-format off
void TstSteps::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
    // The order is not the reading order of the names: exit comes before vpered and nazad.
    QTest::newRow("zadacha1") << "zadacha1"
                              << QStringList{"shag1", "shag2", "shag3", "shag4", "shag5",
                                             "exit", "vpered", "nazad", "naglav"};
    // The fifth step is left out here because it has no vpered; its own row follows.
    for (const QString &step : kStepScreens.first(4))
        QTest::newRow(qPrintable(step)) << step << QStringList{"nazad", "vpered", "exit", "nachalo", "glavn"};
    QTest::newRow("zad1shag5") << "zad1shag5" << QStringList{"nazad", "exit", "nachalo", "glavn"};
}
// clang-format on

void TstSteps::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    ScreenRegistry r(catalogue());
    r.show(screen);
    QVERIFY(QTest::qWaitForWindowActive(&r.get(screen)));
    // The list starts with the control focused on show and gets one name per Tab. With five
    // controls that makes six names, the last being the first again, which proves that the order
    // closes into a ring.
    QStringList seen{focusedName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The focus widget is looked up anew for each key, since the Tab before has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusedName();
    }
    QCOMPARE(seen, order + QStringList{order.first()});
}

// clang-format off
void TstSteps::focusComesBack_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("back");  // on the screen that opens, the way back
    QTest::newRow("task, step 3, to the task") << "zadacha1" << "shag3" << "nachalo";
    QTest::newRow("task, step 1, back") << "zadacha1" << "vpered" << "nazad";
    QTest::newRow("step 1 forward and back") << "zad1shag1" << "vpered" << "nazad";
    QTest::newRow("step 2 forward and back") << "zad1shag2" << "vpered" << "nazad";
    QTest::newRow("step 3 forward and back") << "zad1shag3" << "vpered" << "nazad";
    QTest::newRow("step 4 forward and back") << "zad1shag4" << "vpered" << "nazad";
    // Here the way out is backwards: nazad opens step 4, and its vpered returns.
    QTest::newRow("step 5 back and forward") << "zad1shag5" << "nazad" << "vpered";
    QTest::newRow("step 4, the task, step 4") << "zad1shag4" << "nachalo" << "shag4";
}
// clang-format on

void TstSteps::focusComesBack()
{
    QFETCH(QString, screen);
    QFETCH(QString, pressed);
    QFETCH(QString, back);
    ScreenRegistry r(catalogue());
    Screen &s = r.get(screen);
    r.show(screen);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    click(s, pressed);
    QVERIFY(!s.isVisible());
    // The menu is not shown in this test, so the one visible screen must be the one just opened,
    // and front() is sure to exist.
    QCOMPARE(r.visibleScreens().size(), 1);
    Screen &next = *r.visibleScreens().front();
    QVERIFY(QTest::qWaitForWindowActive(&next));
    click(next, back);
    QVERIFY(s.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QCOMPARE(focusedName(), pressed);
    // A screen that has been left answers with the control that was pressed, not with the first in
    // tab order as in firstFocus().
    QCOMPARE(s.focusOnShow(), s.control(pressed));
}

QTEST_MAIN(TstSteps)
#include "tst_steps.moc"
