/*
 * Checks the answer logic as plain data, with no window: checkAnswer() turns an answer key, the
 * selected option and the recorded choice text into a list of actions. keys_data() holds the
 * expected option, caption, messages and moves for each screen, and keys() builds the full action
 * list from a row and compares it in order. The remaining tests cover the case where no choice was
 * recorded and the text form of a choice.
 */
#include "quiz/answerkey.h"
#include "quiz/questions.h"

#include <QTest>

#include <algorithm>

using namespace tetrasec::quiz;

namespace {

// Searches both tests by exact screen name. qFatal() doesn't return, so a mistyped name in the
// table stops the run and the function never ends without a reference.
const Question &question(const QString &name)
{
    for (std::span<const Question> test : {test1Questions(), test2Questions()})
        for (const Question &q : test)
            if (name == QLatin1String(q.screen.name))
                return q;
    qFatal("no question %s", qPrintable(name));
}

// A message fills the text and leaves the move empty; hide() and show() below do the reverse.
Action message(const QString &text)
{
    return {Action::Kind::Message, text, {}};
}
Action hide(const char *s)
{
    return {Action::Kind::Move, {}, Move::hide(s)};
}
Action show(const char *s)
{
    return {Action::Kind::Move, {}, Move::show(s)};
}

// The screens use two message pairs that differ only in the closing exclamation mark. The first
// two strings must stay above the other two, which are built from them during initialisation in
// order of definition.
const QString kRight = QStringLiteral(u"Вы ответили правильно");
const QString kWrong = QStringLiteral(u"Вы ответили не правильно");
const QString kRightX = kRight + u'!';
const QString kWrongX = kWrong + u'!';

}

using Actions = std::vector<Action>;
// Lets a test table carry a whole list of actions in one column.
Q_DECLARE_METATYPE(Actions)

class TstAnswerKey : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void nothingChosenDoesNothing_data();
    void nothingChosenDoesNothing();
    void choiceTextReadsBack();
};

// Every screen: its right option and that option's caption, its message pair and
// its moves in order.
// clang-format off
void TstAnswerKey::keys_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("rightCaption");
    QTest::addColumn<QString>("rightText");
    QTest::addColumn<QString>("wrongText");
    QTest::addColumn<Actions>("moves");

    // The usual pair of moves: the screen hides itself, then shows the next. The order counts,
    // because the lists are compared element by element.
    auto chain = [](const char *self, const char *next) { return Actions{hide(self), show(next)}; };
    QTest::newRow("formavoprosa1") << "formavoprosa1" << "var1" << QString::fromUtf8("нижней") << kRight << kWrong
                                   << chain("formavoprosa1", "formavoprosa2");
    QTest::newRow("formavoprosa2") << "formavoprosa2" << "var4" << QString::fromUtf8("левой и задней") << kRightX << kWrongX
                                   << chain("formavoprosa2", "formavoprosa3");
    QTest::newRow("formavoprosa3") << "formavoprosa3" << "var4" << QString::fromUtf8("нет таких точек") << kRight << kWrong
                                   << chain("formavoprosa3", "formavoprosa4");
    // The runs of spaces are part of the caption and are compared exactly.
    QTest::newRow("formavoprosa4") << "formavoprosa4" << "var1" << QString::fromUtf8("YZ   и  A B") << kRight << kWrong
                                   << chain("formavoprosa4", "formavoprosa5");
    QTest::newRow("formavoprosa5") << "formavoprosa5" << "var3" << QString::fromUtf8("DBC") << kRight << kWrong
                                   << chain("formavoprosa5", "formavoprosa6");
    QTest::newRow("formavoprosa6") << "formavoprosa6" << "var2" << QString::fromUtf8("MN пересекает плоскость BDC") << kRight << kWrong
                                   << chain("formavoprosa6", "formavoprosa7");
    // The last formavoprosa screen leads on to formavopros1. The two series differ by a single
    // letter, so take care when editing rows.
    QTest::newRow("formavoprosa7") << "formavoprosa7" << "var4" << QString::fromUtf8("MND") << kRight << kWrong
                                   << chain("formavoprosa7", "formavopros1");
    QTest::newRow("formavopros1") << "formavopros1" << "var3" << QString::fromUtf8("3ье") << kRightX << kWrongX
                                  << chain("formavopros1", "formavopros2");
    QTest::newRow("formavopros2") << "formavopros2" << "var1" << QString::fromUtf8("1ое") << kRightX << kWrongX
                                  << chain("formavopros2", "formavopros3");
    QTest::newRow("formavopros3") << "formavopros3" << "var1" << QString::fromUtf8("1ое") << kRightX << kWrongX
                                  << chain("formavopros3", "formavopros4");
    QTest::newRow("formavopros4") << "formavopros4" << "var2" << QString::fromUtf8("2ое") << kRightX << kWrongX
                                  << chain("formavopros4", "formavopros5");
    QTest::newRow("formavopros5") << "formavopros5" << "var2" << QString::fromUtf8("2ое") << kRightX << kWrongX
                                  << chain("formavopros5", "formavopros6");
    // The last screen has no next one and needs four moves, so it is written out instead of using
    // chain().
    QTest::newRow("formavopros6, the end of the second test")
        << "formavopros6" << "var3" << QString::fromUtf8("3ье") << kRightX << kWrongX
        << Actions{hide("formavopros6"), show("glavnoemenu"), hide("zadacha1"), show("zadacha1")};
}
// clang-format on

// The right option: its text first, then the moves. A wrong option: the wrong text
// once, no move.
void TstAnswerKey::keys()
{
    QFETCH(QString, screen);
    QFETCH(QString, right);
    QFETCH(QString, rightCaption);
    QFETCH(QString, rightText);
    QFETCH(QString, wrongText);
    QFETCH(Actions, moves);
    const Question &q = question(screen);
    const AnswerKey &key = q.key;
    // Taken from choiceText() rather than written as a literal, so the test doesn't depend on the
    // wording of a recorded choice.
    const QString chosen = choiceText(true);

    // The right option is the one with this caption on its own screen.
    const auto rightRow =
        std::find_if(q.screen.controls.begin(), q.screen.controls.end(),
                     [&](const tetrasec::shell::ControlDef &c) { return right == QLatin1String(c.name); });
    // Must come before the caption check, which would otherwise dereference the end iterator for
    // an unknown option name.
    QVERIFY(rightRow != q.screen.controls.end());
    QCOMPARE(QString::fromUtf8(rightRow->caption), rightCaption);

    // For formavoprosa1 this gives three actions: the message kRight, hide formavoprosa1, show
    // formavoprosa2. For formavopros6 it gives five.
    Actions expected{message(rightText)};
    expected.insert(expected.end(), moves.begin(), moves.end());
    QCOMPARE(checkAnswer(key, right, chosen), expected);

    for (const char *option : kOptions) {
        if (right == QLatin1String(option))
            continue;
        // Comparing with a one-element list also rules out any move after a wrong answer.
        QCOMPARE(checkAnswer(key, QString::fromLatin1(option), chosen), Actions{message(wrongText)});
    }
}

// clang-format off
void TstAnswerKey::nothingChosenDoesNothing_data()
{
    QTest::addColumn<QString>("selected");
    QTest::newRow("no option selected") << QString();
    // var1 is the right option on some screens, such as formavoprosa1, and a wrong one on others,
    // such as formavoprosa2, so this row covers both cases.
    QTest::newRow("an option selected but never recorded") << "var1";
}
// clang-format on

// With nothing recorded the empty text is never read as false (which would give the
// right text, the moves and three wrong texts): nothing happens at all.
void TstAnswerKey::nothingChosenDoesNothing()
{
    QFETCH(QString, selected);
    for (std::span<const Question> test : {test1Questions(), test2Questions()})
        for (const Question &q : test)
            QVERIFY2(checkAnswer(q.key, selected, QString()).empty(), q.screen.name);
}

void TstAnswerKey::choiceTextReadsBack()
{
    // The text for true must not be empty, since empty text stands for nothing recorded.
    QVERIFY(!choiceText(true).isEmpty());
    // readChoice() has three results: true, false and no value. The expected value is spelled as
    // an optional because QCOMPARE wants the same type on both sides.
    QCOMPARE(readChoice(choiceText(true)), std::optional<bool>(true));
    QCOMPARE(readChoice(choiceText(false)), std::optional<bool>(false));
    QCOMPARE(readChoice(QString()), std::nullopt);
}

// Creates no application object, which is enough while the tests handle only data; a test that
// builds a widget would need QTEST_MAIN.
QTEST_APPLESS_MAIN(TstAnswerKey)
#include "tst_answerkey.moc"
