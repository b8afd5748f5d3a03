#include "quiz/questions.h"
#include "shell/builder.h"
#include "shell/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <map>
#include <memory>

using namespace tetrasec;
using namespace tetrasec::shell;

namespace {

enum class Match { Equals, Contains, EndsWith };

QString textOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    return {};
}

// Code points in hex, so that a look-alike letter shows in a failure.
QString codePoints(const QString &s)
{
    QStringList out;
    for (char32_t c : s.toUcs4())
        out << QString::number(uint(c), 16);
    return out.join(' ');
}

// The controls that can take the focus, in focus-chain order from the first focus.
QStringList focusChain(const Screen &s)
{
    QStringList out;
    QWidget *first = s.focusOnShow();
    QWidget *w = first;
    do {
        if (s.controls().contains(w) && w->focusPolicy() != Qt::NoFocus)
            out << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first);
    return out;
}

// The keyboard's stops: a run of options is one stop, at its first option.
QStringList tabStops(const QStringList &order)
{
    QStringList out;
    for (const QString &name : order)
        if (!(name.startsWith("var") && !out.isEmpty() && out.last().startsWith("var")))
            out << name;
    return out;
}

QString screenName(int question)
{
    return QString("formavopros%1").arg(question);
}

}

Q_DECLARE_METATYPE(Match)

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
    std::map<QString, std::unique_ptr<Screen>> screens;
};

void TstTest2::initTestCase()
{
    QCOMPARE(quiz::test2Questions().size(), std::size_t(6));
    for (const quiz::Question &q : quiz::test2Questions())
        screens[QString::fromLatin1(q.screen.name)] = buildScreen(q.screen);
}

void TstTest2::exactTexts_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Match>("match");
    QTest::addColumn<QString>("expected");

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

void TstTest2::exactTexts()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(Match, match);
    QFETCH(QString, expected);
    QWidget *w = this->screen(screen).control(control);
    QVERIFY(w);
    const QString text = textOf(w);
    const QString why = codePoints(text) + " / " + codePoints(expected);
    switch (match) {
    case Match::Equals:
        QCOMPARE(codePoints(text), codePoints(expected));
        break;
    case Match::Contains:
        QVERIFY2(text.contains(expected), qPrintable(why));
        break;
    case Match::EndsWith:
        QVERIFY2(text.endsWith(expected), qPrintable(why));
        break;
    }
}

void TstTest2::answerButtonStartsWithLatinO()
{
    // Not the Cyrillic "Ответ" of the first test.
    for (auto &[name, s] : screens)
        QCOMPARE(codePoints(textOf(s->control("otvet"))), codePoints(QStringLiteral(u"O\u0442\u0432\u0435\u0442")));
}

void TstTest2::fourNumberedStatements_data()
{
    QTest::addColumn<QString>("screen");
    for (int i = 1; i <= 6; ++i)
        QTest::addRow("q%d", i) << screenName(i);
}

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

void TstTest2::firstFocus_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::newRow("q1") << screenName(1) << "var1";
    for (int i = 2; i <= 6; ++i)
        QTest::addRow("q%d", i) << screenName(i) << "exit";
}

void TstTest2::firstFocus()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    Screen &s = this->screen(screen);
    QCOMPARE(s.focusOnShow(), s.control(control));

    s.show();
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QCOMPARE(QApplication::focusWidget(), s.control(control));
    // Having the focus chooses nothing.
    for (const char *option : {"var1", "var2", "var3", "var4"})
        QVERIFY(!qobject_cast<QAbstractButton *>(s.control(option))->isChecked());
    s.hide();
}

void TstTest2::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("q1") << screenName(1) << QStringList{"var1", "var2", "var3", "var4", "otvet", "exit", "glavn"};
    for (int i = 2; i <= 6; ++i)
        QTest::addRow("q%d", i) << screenName(i)
                                << QStringList{"exit", "otvet", "var4", "var3", "var2", "var1", "glavn"};
}

// The focus chain follows the tab order over every control that takes the
// focus; the keyboard treats the four options as one stop, as Qt does for a
// group of options, and passes over the statements and the group box.
void TstTest2::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    Screen &s = this->screen(screen);
    QCOMPARE(focusChain(s), order);

    s.show();
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QCOMPARE(QApplication::focusWidget(), s.control(order.first()));
    const QStringList stops = tabStops(order);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    s.hide();
    QCOMPARE(visited, stops + QStringList{stops.first()});
}

void TstTest2::groupBoxFontFromTheScreen()
{
    // On questions 3 and 4 the group box names no font and takes the screen's;
    // all six headings look alike.
    const QFont named = makeFont({"a_Rewinder", 9, 700, 204});
    QCOMPARE(named.pixelSize(), 12);
    for (auto &[name, s] : screens)
        QVERIFY2(s->control("Frame1")->font() == named, qPrintable(name));
    // Exactly one of the two names the font: the screen on questions 3 and 4, the group box elsewhere.
    for (const quiz::Question &q : quiz::test2Questions()) {
        const QString name = QString::fromLatin1(q.screen.name);
        const bool fromScreen = name == screenName(3) || name == screenName(4);
        QCOMPARE(q.screen.font.isSet(), fromScreen);
        for (const ControlDef &c : q.screen.controls)
            if (c.kind == ControlKind::Frame)
                QCOMPARE(c.font.isSet(), !fromScreen);
    }

    // The screen font reaches no other control.
    for (int i : {3, 4})
        for (const char *c : {"chast1vopros1", "var1", "var2", "var3", "var4", "otvet", "exit", "glavn"}) {
            QVERIFY2(screen(screenName(i)).control(c)->font() == screen(screenName(2)).control(c)->font(), c);
            QCOMPARE(screen(screenName(i)).control(c)->font().pixelSize(), 11);
        }
}

QTEST_MAIN(TstTest2)
#include "tst_test2.moc"
