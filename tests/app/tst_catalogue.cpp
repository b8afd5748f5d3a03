/*
 * Checks the catalogue of screens, first as plain data and at the end as built widgets. The data
 * tests walk the definitions taken from app::catalogue(), look controls up by name with
 * findControl(), and turn their twips into client pixels with onScreen() to compare rectangles.
 * The quiz keys are then matched against the same definitions, and the last test builds every
 * screen and measures its text. The tests share no state but the fonts registered at the start, so
 * each can run alone.
 */
#include "app/catalogue.h"
#include "quiz/questions.h"
#include "resources/pictures.h"
#include "shell/builder.h"
#include "shell/controls.h"
#include "shell/look.h"

#include <QApplication>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

using namespace tetrasec;
using namespace tetrasec::shell;

class TstCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the first test, so the text measurements further down use the
    // program's own fonts.
    void initTestCase() { tetrasec::shell::registerFonts(); }
    void twentyScreensOnceEach();
    void everyScreenIsAFramedPinkWindow();
    void everySwitchNamesAScreen();
    void controlsAreUniqueAndTabbedWithoutGaps();
    void everyControlLiesInsideItsContainer();
    void windowedControlsDoNotOverlap();
    void onlyTheQuestionFiguresCoverTheirQuestions();
    void everyAnswerKeyNamesItsOwnOptionAndRealScreens();
    void noVisibleTextIsCutOff();
};

namespace {

// Every kind but labels and images counts, group boxes included; those two are examined by the
// label overlap test instead.
bool isWindowed(ControlKind k)
{
    return k != ControlKind::Label && k != ControlKind::Image;
}

// The pointers are used after a temporary Catalogue has gone, so the definitions must not be owned
// by it.
std::vector<const ScreenDef *> definitions(const Catalogue &c)
{
    std::vector<const ScreenDef *> out;
    for (const CatalogueEntry &e : c.screens)
        out.push_back(e.def);
    return out;
}

// Gives the first control of that name, or null when the screen has none; callers that dereference
// the result at once rely on the name being there.
const ControlDef *findControl(const ScreenDef &d, const char *name)
{
    for (const ControlDef &c : d.controls)
        if (qstrcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

// The control's rectangle in pixels on its screen's client area.
QRect onScreen(const ScreenDef &d, const ControlDef &c)
{
    QRect r(twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width), twipsToPixels(c.height));
    // A control's position is relative to its container, so the container's own corner is added,
    // recursively for nested ones. At 15 twips a pixel, a control at left 150 in a frame at left
    // 300 lands at 10 + 20 = 30.
    if (c.container)
        r.translate(onScreen(d, *findControl(d, c.container)).topLeft());
    return r;
}

// A button caption laid out as the button draws it (wrapped in the face, centred as
// a block): each line's ink lies inside the button's raised edge.
bool captionInkFits(const QWidget &button, const QString &text)
{
    // Text wraps 3 pixels inside the button, but its ink may reach to 2 pixels from the edge. A
    // button 100 wide wraps at 94 and lets ink spread over 96.
    const QRect area = button.rect().adjusted(3, 3, -3, -3);
    const QRect inside = button.rect().adjusted(2, 2, -2, -2);
    const QFontMetrics fm(button.font());
    QTextLayout layout(text, button.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine(), as it decides where this line ends
        // and the next one starts.
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, height));
        // Lines are stacked by the font's height, without its leading.
        height += fm.height();
        lines << line;
    }
    layout.endLayout();
    // Centres the block: two lines of 15 in an area 40 high start 5 below its top. A block taller
    // than the area starts above it.
    const qreal top = area.top() + (area.height() - height) / 2;
    for (const QTextLine &line : lines) {
        // The space at a wrap still belongs to the line; left in, it would push the centred text
        // to the left.
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        const QRect ink = fm.tightBoundingRect(part);
        const qreal left = area.left() + (area.width() - fm.horizontalAdvance(part)) / 2.0;
        // tightBoundingRect() measures from the baseline, with negative tops above it, so the ink
        // is placed by adding the baseline and the left pen position.
        const qreal baseline = top + line.y() + fm.ascent();
        const QRectF placed(left + ink.left(), baseline + ink.top(), ink.width(), ink.height());
        if (!QRectF(inside).contains(placed))
            return false;
    }
    return true;
}

QString where(const ScreenDef &d, const ControlDef &c)
{
    return QString("%1.%2").arg(d.name, c.name);
}

}

void TstCatalogue::twentyScreensOnceEach()
{
    const Catalogue c = app::catalogue();
    QStringList names;
    for (const ScreenDef *d : definitions(c))
        names << QString::fromLatin1(d->name);
    // 2 + 5 + 7 + 6 = 20 names. Sorting both lists makes the catalogue's order irrelevant, while a
    // screen listed twice still fails the comparison.
    QStringList expected{"glavnoemenu", "zadacha1"};
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("zad1shag%1").arg(i);
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("formavoprosa%1").arg(i);
    for (int i = 1; i <= 6; ++i)
        expected << QStringLiteral("formavopros%1").arg(i);
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

void TstCatalogue::everyScreenIsAFramedPinkWindow()
{
    for (const ScreenDef *d : definitions(app::catalogue())) {
        QVERIFY2(d->caption && *d->caption, d->name);
        // In twips: 626 by 460 pixels at 15 twips each.
        QCOMPARE(d->clientWidth, 9390);
        QCOMPARE(d->clientHeight, 6900);
        QCOMPARE(d->back.rgb, QRgb(0xFFFFC0C0));
        // Compared by address, so an equal picture from another source would not pass.
        QVERIFY2(d->icon == &resources::programIcon, d->name);
    }
}

void TstCatalogue::everySwitchNamesAScreen()
{
    // The names are gathered in full first, because a switch may lead to a screen that comes later
    // in the catalogue.
    const Catalogue c = app::catalogue();
    QSet<QString> names;
    for (const ScreenDef *d : definitions(c))
        names << QString::fromLatin1(d->name);
    for (const ScreenDef *d : definitions(c))
        for (const ControlDef &ctl : d->controls)
            if (ctl.onClick.kind == Handler::Kind::Switch) {
                const QString target = QString::fromLatin1(ctl.onClick.target);
                QVERIFY2(names.contains(target), qPrintable(QString("%1.%2 -> %3").arg(d->name, ctl.name, target)));
                // A switch must also lead away from the screen it stands on.
                QVERIFY(target != QLatin1String(d->name));
            }
}

void TstCatalogue::controlsAreUniqueAndTabbedWithoutGaps()
{
    for (const ScreenDef *d : definitions(app::catalogue())) {
        QSet<QString> names;
        QList<int> tabs;
        for (const ControlDef &ctl : d->controls) {
            // Names need to be unique only within one screen; findControl() would otherwise hide
            // the second of two.
            QVERIFY2(!names.contains(ctl.name), ctl.name);
            names << QString::fromLatin1(ctl.name);
            // Images stay out of the tab order with -1; the other kinds, labels and frames too,
            // each take a number.
            if (ctl.kind == ControlKind::Image)
                QCOMPARE(ctl.tabIndex, -1);
            else
                tabs << ctl.tabIndex;
            if (ctl.container) {
                // A container has to be a frame of the same screen, which onScreen() takes for
                // granted.
                const auto frame = std::find_if(d->controls.begin(), d->controls.end(), [&](const ControlDef &f) {
                    return f.kind == ControlKind::Frame && qstrcmp(f.name, ctl.container) == 0;
                });
                QVERIFY2(frame != d->controls.end(), ctl.name);
            }
        }
        // Sorted, the numbers must equal their positions. 0, 1, 1, 3 fails at position 2, where a
        // double stands in place of 2.
        std::sort(tabs.begin(), tabs.end());
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(tabs.at(i), i);
    }
}

void TstCatalogue::everyControlLiesInsideItsContainer()
{
    for (const ScreenDef *d : definitions(app::catalogue())) {
        const QRect client(0, 0, twipsToPixels(d->clientWidth), twipsToPixels(d->clientHeight));
        for (const ControlDef &c : d->controls) {
            const QRect container = c.container ? onScreen(*d, *findControl(*d, c.container)) : client;
            QVERIFY2(container.contains(onScreen(*d, c)), qPrintable(where(*d, c)));
        }
    }
}

// Buttons, options, picture boxes and group boxes never overlap, but for a group box
// and what it holds.
void TstCatalogue::windowedControlsDoNotOverlap()
{
    for (const ScreenDef *d : definitions(app::catalogue())) {
        for (const ControlDef &a : d->controls) {
            for (const ControlDef &b : d->controls) {
                // Comparing addresses within the one list visits each pair once and skips a
                // control paired with itself.
                if (&a >= &b || !isWindowed(a.kind) || !isWindowed(b.kind))
                    continue;
                // Excuses only a direct holder and its content. A null container matches no name,
                // as qstrcmp() accepts null.
                if (qstrcmp(a.container, b.name) == 0 || qstrcmp(b.container, a.name) == 0)
                    continue;
                // Rectangles that merely touch pass: pixels 0 to 9 and 10 to 19 share none.
                QVERIFY2(!onScreen(*d, a).intersects(onScreen(*d, b)),
                         qPrintable(where(*d, a) + " overlaps " + b.name));
            }
        }
    }
}

// The one overlap of the screens: on the first test's screens but question 6 the
// figure reaches into the question's lower right corner.
void TstCatalogue::onlyTheQuestionFiguresCoverTheirQuestions()
{
    // Overlaps are collected rather than failed one by one, so the comparison covers the whole
    // set. Frames are skipped since a label may lie in one.
    QStringList overlaps;
    for (const ScreenDef *d : definitions(app::catalogue()))
        for (const ControlDef &label : d->controls)
            for (const ControlDef &other : d->controls)
                if (label.kind == ControlKind::Label && &label != &other && other.kind != ControlKind::Frame
                    && onScreen(*d, label).intersects(onScreen(*d, other)))
                    overlaps << where(*d, label) + "/" + other.name;
    overlaps.sort();
    QStringList expected;
    for (int q : {1, 2, 3, 4, 5, 7})
        expected << QString("formavoprosa%1.vopros/kartinka").arg(q);
    QCOMPARE(overlaps, expected);

    // ... at the lower right corner of the question.
    const ScreenDef *q4 = nullptr;
    for (const ScreenDef *d : definitions(app::catalogue()))
        if (qstrcmp(d->name, "formavoprosa4") == 0)
            q4 = d;
    QVERIFY(q4);
    // The shared part is 375 twips each way, a square of 25 pixels.
    const QRect cut = onScreen(*q4, *findControl(*q4, "vopros")) & onScreen(*q4, *findControl(*q4, "kartinka"));
    QCOMPARE(cut.size(), QSize(375 / 15, 375 / 15));
}

void TstCatalogue::everyAnswerKeyNamesItsOwnOptionAndRealScreens()
{
    const Catalogue c = app::catalogue();
    QSet<QString> names;
    for (const ScreenDef *d : definitions(c))
        names << QString::fromLatin1(d->name);

    // A screen carries an answer check exactly when it has an answer button.
    for (const CatalogueEntry &e : c.screens) {
        // Holds in both directions: a check without a button fails just like a button without a
        // check.
        const bool hasAnswerButton =
            std::any_of(e.def->controls.begin(), e.def->controls.end(),
                        [](const ControlDef &ctl) { return ctl.onClick.kind == Handler::Kind::CheckAnswer; });
        QCOMPARE(bool(e.checkAnswer), hasAnswerButton);
    }

    int questions = 0;
    for (std::span<const quiz::Question> test : {quiz::test1Questions(), quiz::test2Questions()})
        for (const quiz::Question &q : test) {
            const ScreenDef *d = &q.screen;
            // Matched by address: the question must refer to the very definition the catalogue
            // lists, and that entry must carry a check.
            QVERIFY2(std::any_of(c.screens.begin(), c.screens.end(),
                                 [d](const CatalogueEntry &e) { return e.def == d && e.checkAnswer; }),
                     d->name);
            ++questions;
            // The key must name a radio button of this screen whose click records the choice.
            const ControlDef *right = findControl(*d, q.key.rightOption);
            QVERIFY2(right && right->kind == ControlKind::OptionButton, d->name);
            QCOMPARE(right->onClick.kind, Handler::Kind::RecordChoice);
            for (const char *option : quiz::kOptions)
                QVERIFY2(findControl(*d, option), qPrintable(QString("%1.%2").arg(d->name, option)));
            // front() needs at least one move. The first one hides the question's own screen.
            QVERIFY(!q.key.moves.empty());
            QCOMPARE(q.key.moves.front().op, quiz::Move::Op::Hide);
            QCOMPARE(QString::fromUtf8(q.key.moves.front().screen), QString::fromLatin1(d->name));
            for (const quiz::Move &m : q.key.moves)
                QVERIFY2(names.contains(QString::fromUtf8(m.screen)), m.screen);
        }
    // 7 + 6 questions. The count also keeps empty lists from passing with nothing checked.
    QCOMPARE(questions, 13);
}

// With the fonts this machine draws them in, every caption and label shows whole:
// label lines all within the label, button captions within the face, option
// captions beside their mark.
void TstCatalogue::noVisibleTextIsCutOff()
{
    for (const ScreenDef *d : definitions(app::catalogue())) {
        const std::unique_ptr<Screen> screen = buildScreen(*d);
        for (const ControlDef &c : d->controls) {
            QWidget *w = screen->control(QString::fromLatin1(c.name));
            const QString text = QString::fromUtf8(c.caption);
            const QFontMetrics fm(w->font());
            // The widget's type picks the measurement. Buttons without a caption and widgets of
            // other types, such as picture boxes, have nothing measured here.
            if (auto *label = qobject_cast<TextLabel *>(w)) {
                QVERIFY2(!label->cutsText(), qPrintable(where(*d, c) + ": " + label->lines().join(" | ")));
            } else if (qobject_cast<CommandButton *>(w) && !text.isEmpty()) {
                QVERIFY2(captionInkFits(*w, text), qPrintable(where(*d, c)));
            } else if (auto *option = qobject_cast<QRadioButton *>(w)) {
                QStyleOptionButton opt;
                opt.initFrom(option);
                // The caption starts after the mark and its gap, both taken from the style: with a
                // mark of 13 and a gap of 6, a caption of 200 needs 219 pixels.
                const int mark = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, option)
                                 + option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, option);
                QVERIFY2(mark + fm.horizontalAdvance(text) <= w->width(), qPrintable(where(*d, c)));
                QVERIFY2(fm.height() <= w->height(), qPrintable(where(*d, c)));
            }
        }
    }
}

// Creates the QApplication that the built widgets need. The moc file is included below because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
