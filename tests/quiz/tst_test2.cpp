#include "questionfacts.h"
#include "quiz/questions.h"
#include "shell/look.h"

#include <QTest>

using namespace tetrasec;
using namespace tetrasec::shell;
using namespace questionfacts;

namespace {

QString screenName(int question)
{
    return QString("formavopros%1").arg(question);
}

}

class TstTest2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { screens.clear(); }

    void exactTexts_data();
    void exactTexts();
    void answerButtonStartsWithLatinO();
    void fourNumberedStatements_data();
    void fourNumberedStatements();
    void firstFocus_data();
    void firstFocus();
    void tabOrder_data();
    void tabOrder();
    void groupBoxFontFromTheScreen();

private:
    Screen &screen(const QString &name) { return *screens.at(name); }
    Screens screens;
};

void TstTest2::initTestCase()
{
    shell::registerFonts();
    QCOMPARE(quiz::test2Questions().size(), std::size_t(6));
    screens = buildScreens(quiz::test2Questions());
}

// clang-format off
void TstTest2::exactTexts_data()
{
    textColumns();

    // A digit and two Cyrillic letters: no Latin o or e.
    QTest::newRow("var1") << "formavopros1" << "var1" << Match::Equals << QStringLiteral(u"1\u043e\u0435");
    QTest::newRow("var2") << "formavopros1" << "var2" << Match::Equals << QStringLiteral(u"2\u043e\u0435");
    QTest::newRow("var3") << "formavopros1" << "var3" << Match::Equals << QStringLiteral(u"3\u044c\u0435");
    QTest::newRow("var4") << "formavopros1" << "var4" << Match::Equals << QStringLiteral(u"4\u043e\u0435");

    QTest::newRow("q5 no space after 4.") << "formavopros5" << "chast1vopros1" << Match::Contains
                                          << QStringLiteral(u".\r\n4.\u0415\u0441\u043b\u0438 ");
    QTest::newRow("q5 space before the last break") << "formavopros5" << "chast1vopros1" << Match::EndsWith
                                                    << QStringLiteral(u"\u0438. \r\n");
    QTest::newRow("q1 statement 3 and 4") << "formavopros1" << "chast1vopros1" << Match::Contains
                                          << QStringLiteral(u"\u0438.\r\n4. \u0427");
    QTest::newRow("q6 last statement") << "formavopros6" << "chast1vopros1" << Match::EndsWith
                                       << QStringLiteral(u"\u0438.\r\n");
    QTest::newRow("group box heading") << "formavopros4" << "Frame1" << Match::EndsWith
                                       << QStringLiteral(u" \u0432\u0435\u0440\u043d\u044b\u043c?");
}
// clang-format on

void TstTest2::exactTexts()
{
    checkTextRow(screens);
}

void TstTest2::answerButtonStartsWithLatinO()
{
    // Not the Cyrillic "Ответ" of the first test.
    checkAnswerButtons(screens, QStringLiteral(u"O\u0442\u0432\u0435\u0442"));
}

// clang-format off
void TstTest2::fourNumberedStatements_data()
{
    QTest::addColumn<QString>("screen");
    for (int i = 1; i <= 6; ++i)
        QTest::addRow("q%d", i) << screenName(i);
}
// clang-format on

// Statement N starts with "N." and each one, the last included, ends with a line break.
void TstTest2::fourNumberedStatements()
{
    QFETCH(QString, screen);
    const QString text = textOf(this->screen(screen).control("chast1vopros1"));
    QVERIFY(text.endsWith("\r\n"));
    const QStringList lines = text.split("\r\n");
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.last(), QString());
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(lines.at(i).startsWith(QString("%1.").arg(i + 1)), qPrintable(lines.at(i)));
        QVERIFY2(!lines.at(i).contains('\n') && !lines.at(i).contains('\r'), qPrintable(lines.at(i)));
    }
}

// clang-format off
void TstTest2::firstFocus_data()
{
    firstFocusColumns();
    QTest::newRow("q1") << screenName(1) << "var1";
    for (int i = 2; i <= 6; ++i)
        QTest::addRow("q%d", i) << screenName(i) << "exit";
}
// clang-format on

void TstTest2::firstFocus()
{
    checkFirstFocusRow(screens);
}

// clang-format off
void TstTest2::tabOrder_data()
{
    tabOrderColumns();
    QTest::newRow("q1") << screenName(1) << QStringList{"var1", "var2", "var3", "var4", "otvet", "exit", "glavn"};
    for (int i = 2; i <= 6; ++i)
        QTest::addRow("q%d", i) << screenName(i)
                                << QStringList{"exit", "otvet", "var4", "var3", "var2", "var1", "glavn"};
}
// clang-format on

// The focus chain follows the tab order over every control that takes the
// focus; the keyboard treats the four options as one stop, as Qt does for a
// group of options, and passes over the statements and the group box.
void TstTest2::tabOrder()
{
    checkTabOrderRow(screens);
}

void TstTest2::groupBoxFontFromTheScreen()
{
    // On questions 3 and 4 the group box names no font and takes the screen's;
    // all six headings look alike.
    checkHeadingFont(screens, quiz::test2Questions(),
                     {"Frame1",
                      {screenName(3), screenName(4)},
                      screenName(2),
                      {"chast1vopros1", "var1", "var2", "var3", "var4", "otvet", "exit", "glavn"}});
}

QTEST_MAIN(TstTest2)
#include "tst_test2.moc"
