#pragma once

// Checks shared by the tests of the question screens of both tests: exact
// texts, the first focus, the focus chain and the keyboard's tab stops, and
// where the group box heading takes its font from.
#include "quiz/question.h"
#include "shell/builder.h"
#include "shell/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMetaType>
#include <QTest>

#include <map>
#include <memory>
#include <span>

namespace questionfacts {

using tetrasec::shell::Screen;

// How a control's text must stand to the expected text.
enum class Match { Equals, Contains, EndsWith, Lacks };

}

Q_DECLARE_METATYPE(questionfacts::Match)

namespace questionfacts {

using Screens = std::map<QString, std::unique_ptr<Screen>>;

// The screens of the questions, built from their definitions, by screen name.
inline Screens buildScreens(std::span<const tetrasec::quiz::Question> questions)
{
    Screens out;
    for (const tetrasec::quiz::Question &q : questions)
        out[QString::fromLatin1(q.screen.name)] = tetrasec::shell::buildScreen(q.screen);
    return out;
}

inline QString textOf(const QWidget *w)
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
inline QString codePoints(const QString &s)
{
    QStringList out;
    for (char32_t c : s.toUcs4())
        out << QString::number(uint(c), 16);
    return out.join(' ');
}

// The controls that can take the focus, in focus-chain order from the first focus.
inline QStringList focusChain(const Screen &s)
{
    QStringList out;
    QWidget *first = s.focusOnShow();
    QWidget *w = first;
    do {
        if (w && s.control(w->objectName()) == w && w->focusPolicy() != Qt::NoFocus)
            out << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first);
    return out;
}

// The keyboard's stops: a run of options is one stop, at its first option.
inline QStringList tabStops(const QStringList &order)
{
    QStringList out;
    for (const QString &name : order)
        if (!(name.startsWith("var") && !out.isEmpty() && out.last().startsWith("var")))
            out << name;
    return out;
}

// The columns of a table of exact texts, for checkTextRow.
inline void textColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Match>("match");
    QTest::addColumn<QString>("expected");
}

// The columns of a table of first focuses, for checkFirstFocusRow.
inline void firstFocusColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
}

// The columns of a table of tab orders, for checkTabOrderRow.
inline void tabOrderColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
}

// The control exists and its text stands to `expected` as `match` says.
inline void checkText(const QWidget *w, Match match, const QString &expected)
{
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
    case Match::Lacks:
        QVERIFY2(!text.contains(expected), qPrintable(why));
        break;
    }
}

// The current row of a table made by textColumns.
inline void checkTextRow(const Screens &screens)
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(Match, match);
    QFETCH(QString, expected);
    checkText(screens.at(screen)->control(control), match, expected);
}

// Every screen's answer button reads `expected`, letter for letter.
inline void checkAnswerButtons(const Screens &screens, const QString &expected)
{
    for (auto &[name, s] : screens)
        QCOMPARE(codePoints(textOf(s->control("otvet"))), codePoints(expected));
}

// Shown, the screen gives the focus to `control` first, and having the focus
// chooses none of the four options.
inline void checkFirstFocus(Screen &s, const QString &control)
{
    QCOMPARE(s.focusOnShow(), s.control(control));

    s.show();
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QCOMPARE(QApplication::focusWidget(), s.control(control));
    for (const char *option : {"var1", "var2", "var3", "var4"})
        QVERIFY(!qobject_cast<QAbstractButton *>(s.control(option))->isChecked());
    s.hide();
}

// The current row of a table made by firstFocusColumns.
inline void checkFirstFocusRow(const Screens &screens)
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    checkFirstFocus(*screens.at(screen), control);
}

// The focus chain follows `order` over every control that takes the focus;
// Tab from the first focus visits the keyboard's stops in that order and comes
// back round to the first.
inline void checkTabOrder(Screen &s, const QStringList &order)
{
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

// The current row of a table made by tabOrderColumns.
inline void checkTabOrderRow(const Screens &screens)
{
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    checkTabOrder(*screens.at(screen), order);
}

// Where the group box heading takes its font from.
struct HeadingFont {
    QString frame;           // the group box
    QStringList fromScreen;  // the screens that name the font; their group box names none
    QString plain;           // a screen that names no font
    QStringList others;      // the controls besides the group box
};

// Every screen's group box shows its heading in `font`. Exactly one of screen and
// group box names the font: the screen on the screens `fromScreen`, the group box
// on the others. A font named by the screen reaches none of the other controls:
// each looks as on the plain screen, 11 px high.
inline void checkHeadingFont(const Screens &screens, std::span<const tetrasec::quiz::Question> questions,
                             const HeadingFont &facts)
{
    // Every heading: "a_Rewinder" 9 pt bold, drawn in PT Sans Bold at 12 px.
    for (auto &[name, s] : screens) {
        const QFont font = s->control(facts.frame)->font();
        QVERIFY2(QFontInfo(font).family() == QLatin1String("PT Sans"), qPrintable(name));
        QVERIFY2(font.pixelSize() == 12, qPrintable(name));
        QVERIFY2(font.weight() == QFont::Bold, qPrintable(name));
    }

    for (const tetrasec::quiz::Question &q : questions) {
        const QString name = QString::fromLatin1(q.screen.name);
        const bool onScreen = facts.fromScreen.contains(name);
        QVERIFY2(q.screen.font.isSet() == onScreen, qPrintable(name));
        for (const tetrasec::shell::ControlDef &c : q.screen.controls)
            if (c.kind == tetrasec::shell::ControlKind::Frame)
                QVERIFY2(c.font.isSet() == !onScreen, qPrintable(name));
    }

    const Screen &plain = *screens.at(facts.plain);
    for (const QString &withFont : facts.fromScreen)
        for (const QString &c : facts.others) {
            const QWidget *w = screens.at(withFont)->control(c);
            QVERIFY2(w->font() == plain.control(c)->font(), qPrintable(withFont + " " + c));
            QCOMPARE(w->font().pixelSize(), 11);
        }
}

}
