/*
 * Checks the seven question screens of the first test against their exact texts, focus order,
 * heading font and figures. The screens are built once, before the first test runs, and every test
 * then reads that same set by screen name. The text, focus and tab order tests get their rows from
 * a matching _data function, and the comparing is left to the questionfacts helpers. The figure
 * test does its own work: it grabs the picture box and compares it with a freshly made figure
 * pixel by pixel.
 */
#include "questionfacts.h"
#include "quiz/questions.h"
#include "resources/pictures.h"
#include "shell/controls.h"
#include "shell/look.h"

#include <QTest>

using namespace tetrasec;
using namespace tetrasec::shell;
using namespace questionfacts;

namespace {

using FigureFn = QImage (*)();
// Indexed from 0, so question N is entry N - 1, and the order must stay that of the "figure"
// column in figureShowsItsTopLeftPart_data. Holding functions rather than images means no picture
// is made until a row asks for it.
const FigureFn kFigures[] = {resources::question1Figure, resources::question2Figure, resources::question3Figure,
                             resources::question4Figure, resources::question5Figure, resources::question6Figure,
                             resources::question7Figure};

}

// Qt Test runs the private slots in the order declared, with initTestCase first and
// cleanupTestCase last. A slot named X_data is not a test itself: it fills the table that X is run
// over, once per row.
class TstTest1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { screens.clear(); }

    void exactTexts_data();
    void exactTexts();
    void answerButtonIsCyrillicEverywhere();
    void firstFocus_data();
    void firstFocus();
    void tabOrder_data();
    void tabOrder();
    void groupBoxFontFromTheScreen();
    void figureShowsItsTopLeftPart_data();
    void figureShowsItsTopLeftPart();

private:
    Screen &screen(const QString &name) { return *screens.at(name); }
    // Filled once and not rebuilt between tests, so a change that one test makes to a screen is
    // still there for the next.
    Screens screens;
};

void TstTest1::initTestCase()
{
    shell::registerFonts();
    // QCOMPARE returns from the function on a mismatch, so with a wrong number of questions no
    // screens are built, and Qt Test skips the remaining tests.
    QCOMPARE(quiz::test1Questions().size(), std::size_t(7));
    screens = buildScreens(quiz::test1Questions());
}

// clang-format off
void TstTest1::exactTexts_data()
{
    // The columns must exist before the first row is added. Each row then gives, in this order,
    // the screen, the control, the kind of match and the expected text.
    textColumns();

    QTest::newRow("q1 ellipsis is one character") << "formavoprosa1" << "vopros" << Match::Contains
                                                  << QStringLiteral(u" \u2026. \u0433");
    // Complements the row above: that one finds the single character U+2026 in one place, this one
    // rules out three separate full stops anywhere in the text.
    QTest::newRow("q1 no three dots") << "formavoprosa1" << "vopros" << Match::Lacks << QStringLiteral(u"...");
    QTest::newRow("q1 spaces round ABCD") << "formavoprosa1" << "vopros" << Match::Contains
                                          << QStringLiteral(u"\u0440  ABCD  . \r\n\u043f");
    QTest::newRow("q1 ends with a line break") << "formavoprosa1" << "vopros" << Match::EndsWith
                                               << QStringLiteral(u"\u0433\u0440\u0430\u043d\u0438\r\n");
    QTest::newRow("q2 spaces and Latin M") << "formavoprosa2" << "vopros" << Match::Contains
                                           << QStringLiteral(u"\u0445  \u043a");
    QTest::newRow("q2 ends with Latin M") << "formavoprosa2" << "vopros" << Match::EndsWith
                                          << QStringLiteral(u"\u0430 M\r\n");

    // The point on DB is the Cyrillic У in the question, the Latin Y in the options.
    QTest::newRow("q3 Cyrillic U in the question") << "formavoprosa3" << "vopros" << Match::Contains
                                                   << QStringLiteral(u"\u0430 \u0423 \u043d");
    // Y and У look alike on the screen, so the row above alone would not notice a Latin Y
    // elsewhere in the question.
    QTest::newRow("q3 no Latin Y in the question") << "formavoprosa3" << "vopros" << Match::Lacks << QStringLiteral(u"Y");
    QTest::newRow("q3 ends without a stop") << "formavoprosa3" << "vopros" << Match::EndsWith
                                            << QStringLiteral(u"\u0433\u0440\u0430\u043d\u0438");
    QTest::newRow("q3 var1") << "formavoprosa3" << "var1" << Match::Equals << QStringLiteral(u"X \u0438 Z");
    QTest::newRow("q3 var2 Latin Y") << "formavoprosa3" << "var2" << Match::Equals << QStringLiteral(u"X \u0438 Y");
    QTest::newRow("q3 var3 Latin Y") << "formavoprosa3" << "var3" << Match::Equals << QStringLiteral(u"Y \u0438 Z");

    // Runs of spaces in the options of question 4, kept as they stand.
    QTest::newRow("q4 var1") << "formavoprosa4" << "var1" << Match::Equals << QStringLiteral(u"YZ   \u0438  A B");
    // The runs differ from option to option: var1 has three spaces before the и and two after,
    // var2 three and one, var3 and var4 two and two.
    QTest::newRow("q4 var2") << "formavoprosa4" << "var2" << Match::Equals << QStringLiteral(u"YZ   \u0438 B C");
    QTest::newRow("q4 var3") << "formavoprosa4" << "var3" << Match::Equals << QStringLiteral(u"YZ  \u0438  D B");
    QTest::newRow("q4 var4") << "formavoprosa4" << "var4" << Match::Equals << QStringLiteral(u"YX  \u0438  C B");
    QTest::newRow("q4 two spaces after lezhit") << "formavoprosa4" << "vopros" << Match::Contains
                                                << QStringLiteral(u"\u0442  \u043d\u0430 ");
    // Three separate full stops here, unlike question 1, which has the one-character ellipsis.
    QTest::newRow("q4 ends with three stops") << "formavoprosa4" << "vopros" << Match::EndsWith
                                              << QStringLiteral(u"\u0445...");

    QTest::newRow("q5 Cyrillic S in SBD") << "formavoprosa5" << "vopros" << Match::Contains
                                          << QStringLiteral(u"\u0438  \u0421BD  \u041f");
    QTest::newRow("q5 plain hyphens") << "formavoprosa5" << "vopros" << Match::Contains << QStringLiteral(u"Y - \u043d");
    QTest::newRow("q5 one line") << "formavoprosa5" << "vopros" << Match::Lacks << QStringLiteral(u"\r\n");
    QTest::newRow("q5 ends with three stops") << "formavoprosa5" << "vopros" << Match::EndsWith
                                              << QStringLiteral(u"\u0433\u0440\u0430\u043d\u0438...");
    QTest::newRow("q5 var3") << "formavoprosa5" << "var3" << Match::Equals << QStringLiteral(u"DBC");

    QTest::newRow("q6 Cyrillic M for the point") << "formavoprosa6" << "vopros" << Match::Contains
                                                 << QStringLiteral(u"\u0430 \u041c \u043b");
    QTest::newRow("q6 space comma two spaces") << "formavoprosa6" << "vopros" << Match::Contains
                                               << QStringLiteral(u"ABD ,  \r\n\u041a");
    // Question 6 mixes alphabets: the lone point М is Cyrillic, while the M of MN is Latin.
    QTest::newRow("q6 Latin MN") << "formavoprosa6" << "vopros" << Match::Contains << QStringLiteral(u"\u044f MN \u0438");
    QTest::newRow("q6 ends with a line break") << "formavoprosa6" << "vopros" << Match::EndsWith
                                               << QStringLiteral(u"BDC?\r\n");
    QTest::newRow("q6 var4 Cyrillic s") << "formavoprosa6" << "var4" << Match::EndsWith << QStringLiteral(u" \u0441 BDC");

    QTest::newRow("q7 Latin small c") << "formavoprosa7" << "vopros" << Match::Contains
                                      << QStringLiteral(u"MN c \u043f\u043b");
    QTest::newRow("q7 Cyrillic capitals ABC") << "formavoprosa7" << "vopros" << Match::Contains
                                              << QStringLiteral(u"\u044e \u0410\u0412\u0421  \u0440");
    QTest::newRow("q7 space comma two spaces") << "formavoprosa7" << "vopros" << Match::Contains
                                               << QStringLiteral(u"BCD ,  \r\n\u0414");
    QTest::newRow("q7 ends with space and break") << "formavoprosa7" << "vopros" << Match::EndsWith
                                                  << QStringLiteral(u"\u044c \r\n");
    QTest::newRow("q7 var4") << "formavoprosa7" << "var4" << Match::Equals << QStringLiteral(u"MND");
}
// clang-format on

void TstTest1::exactTexts()
{
    checkTextRow(screens);
}

void TstTest1::answerButtonIsCyrillicEverywhere()
{
    // All five letters are Cyrillic, the capital О (U+041E) included, which looks the same as a
    // Latin O.
    checkAnswerButtons(screens, QStringLiteral(u"\u041e\u0442\u0432\u0435\u0442"));
}

// clang-format off
void TstTest1::firstFocus_data()
{
    // The control expected here is also the first entry of the question's list in tabOrder_data,
    // so the two tables have to change together.
    firstFocusColumns();
    QTest::newRow("q1") << "formavoprosa1" << "var4";
    QTest::newRow("q2") << "formavoprosa2" << "var4";
    for (int i = 3; i <= 7; ++i)
        QTest::addRow("q%d", i) << QString("formavoprosa%1").arg(i) << "kartinka";
}
// clang-format on

void TstTest1::firstFocus()
{
    checkFirstFocusRow(screens);
}

// clang-format off
void TstTest1::tabOrder_data()
{
    tabOrderColumns();
    const QStringList optionsFirst{"var4", "var3", "var2", "var1", "exit", "otvet", "kartinka", "naglav"};
    // The first seven names are those of optionsFirst in reverse; naglav stays last in both.
    const QStringList figureFirst{"kartinka", "otvet", "exit", "var1", "var2", "var3", "var4", "naglav"};
    QTest::newRow("q1") << "formavoprosa1" << optionsFirst;
    QTest::newRow("q2") << "formavoprosa2" << optionsFirst;
    for (int i = 3; i <= 7; ++i)
        QTest::addRow("q%d", i) << QString("formavoprosa%1").arg(i) << figureFirst;
}
// clang-format on

// The focus chain follows the tab order over every control that takes the
// focus; the keyboard treats the four options as one stop, as Qt does for a
// group of options, and passes over the label and the group box.
void TstTest1::tabOrder()
{
    checkTabOrderRow(screens);
}

void TstTest1::groupBoxFontFromTheScreen()
{
    // Question 4's group box names no font and takes the screen's; it looks like the others.
    checkHeadingFont(screens, quiz::test1Questions(),
                     {"Frame",
                      {"formavoprosa4"},
                      "formavoprosa3",
                      {"vopros", "var1", "var2", "var3", "var4", "otvet", "exit", "naglav"}});
}

// clang-format off
void TstTest1::figureShowsItsTopLeftPart_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("figure");
    // The size of the whole control, border included: 225 x 233 leaves 221 x 229 for the figure.
    QTest::addColumn<QSize>("box");
    QTest::newRow("q1") << "formavoprosa1" << 0 << QSize(225, 233);
    QTest::newRow("q2") << "formavoprosa2" << 1 << QSize(233, 233);
    QTest::newRow("q3") << "formavoprosa3" << 2 << QSize(233, 233);
    QTest::newRow("q4") << "formavoprosa4" << 3 << QSize(217, 249);
    QTest::newRow("q5") << "formavoprosa5" << 4 << QSize(225, 233);
    QTest::newRow("q6") << "formavoprosa6" << 5 << QSize(185, 185);
    QTest::newRow("q7") << "formavoprosa7" << 6 << QSize(209, 217);
}
// clang-format on

// Inside the 2 px border the box shows the figure from its top-left pixel, cut
// off at the inside's edges; below a figure that is too low for the box, the
// box's own colour (on question 4 only: the button-highlight colour).
void TstTest1::figureShowsItsTopLeftPart()
{
    QFETCH(QString, screen);
    QFETCH(int, figure);
    QFETCH(QSize, box);
    // The fetched column is a local variable named screen, which hides the member function, hence
    // this->. The cast gives null when the control is not a PictureBox, and the check below stops
    // the test before it is used.
    auto *kartinka = qobject_cast<PictureBox *>(this->screen(screen).control("kartinka"));
    QVERIFY(kartinka);
    // The loops below take their limits from box, so the real size has to match it before pixels
    // are read.
    QCOMPARE(kartinka->size(), box);
    const QImage picture = kFigures[figure]();
    QCOMPARE(kartinka->picture(), picture);

    // The loops take one pixel of the shot for each unit of the control's size, which holds at a
    // device pixel ratio of 1.
    const QImage shot = kartinka->grab().toImage();
    const QColor highlight = resolveColour(kButtonHighlight);
    const QSize inside = box - QSize(4, 4);
    // The figure may be too low for the box but not too narrow: the loops read the figure at every
    // x of the inside, and only missing rows are treated as a strip.
    QVERIFY(picture.width() >= inside.width());
    int strip = 0;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x) {
            // The shot includes the border, so figure pixel (0, 0) is at (2, 2) in it. A QColor
            // made from a pixel value ignores its alpha, so only red, green and blue are compared.
            const QColor shown(shot.pixel(x + 2, y + 2));
            if (y < picture.height()) {
                if (shown != QColor(picture.pixel(x, y)))
                    QFAIL(qPrintable(QString("figure pixel %1,%2").arg(x).arg(y)));
            } else {
                if (shown != highlight)
                    QFAIL(qPrintable(QString("strip pixel %1,%2").arg(x).arg(y)));
                ++strip;
            }
        }
    // Question 4's box of 217 x 249 has an inside of 213 x 245, so a strip of 12 rows means a
    // figure 233 pixels high, and 2556 strip pixels. Zero for the others proves that their figures
    // reach the bottom of the inside.
    QCOMPARE(strip, screen == "formavoprosa4" ? 213 * 12 : 0);
}

// Supplies main with the QApplication that widgets need. The class is declared in a .cpp file, so
// its moc output has to be included below it.
QTEST_MAIN(TstTest1)
#include "tst_test1.moc"
