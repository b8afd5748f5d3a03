/*
 * Builds the six screens of the second test as constant data. controls() turns a Layout into nine
 * control definitions, and kQuestions pairs each array with its screen name, keyed option and
 * moves. The whole question sits in one label of four numbered statements, while the options show
 * only ordinals, so a statement's number and its option's name must agree. The moves lead from
 * screen to screen and finally to the main menu.
 */
#include "quiz/questions.h"

#include "resources/pictures.h"
#include "shell/screennames.h"

#include <array>

namespace tetrasec::quiz {

namespace {

using shell::ControlDef;
using shell::FontDef;
using shell::Handler;
using shell::kAvanteFont;
using shell::kLightPink;
using shell::kRewinderFont;
using shell::kSalmon;
namespace screens = shell::screens;
using K = shell::ControlKind;

constexpr const char *kCaption = "Вопросы верно-неверно";
constexpr FontDef kScreenFont{};  // none of its own: the group box takes the screen's

// Tab places of the controls whose order differs between screens; the group
// box is always first and glavn last.
struct Tabs {
    // These have to use 1 to 7 once each, as controls() gives 0 to Frame1 and 8 to glavn.
    int statements, var1, var2, var3, var4, otvet, exit;
};
// Question 1 reads from the statements down; the others start at exit.
constexpr Tabs kStatementsFirst{.statements = 1, .var1 = 2, .var2 = 3, .var3 = 4, .var4 = 5, .otvet = 6, .exit = 7};
// The exact reverse of kStatementsFirst: a control at place n there is at 8 - n here, so exit goes
// from 7 to 1 and var3 stays at 4.
constexpr Tabs kExitFirst{.statements = 7, .var1 = 6, .var2 = 5, .var3 = 4, .var4 = 3, .otvet = 2, .exit = 1};

// The row of buttons along the bottom: its top and each button's left.
struct Buttons {
    // otvet and exit are 2295 wide and glavn 3135, inside a group box 9135 wide. With lefts of
    // 360, 3120 and 5760 they end at 2655, 5415 and 8895, so they neither overlap nor overrun the
    // box.
    int top, otvet, exit, glavn;
};

// What sets one question screen apart; everything else is the same on all six.
struct Layout {
    // The line numbered 1 belongs to var1, and so on to var4; moving a statement can mean changing
    // the key.
    const char *statements;
    Buttons buttons;
    Tabs tabs = kExitFirst;
    // Questions 3 and 4 pass the empty kScreenFont and set kRewinderFont on their ScreenDef
    // instead.
    FontDef frameFont = kRewinderFont;
};

// The options keep their positions whatever the length of the statements: the label ends at 360 +
// 1815 = 2175, 465 above var1. Containers and answer keys refer to controls by name, so renaming
// one means changing those strings too.
constexpr std::array<ControlDef, 9> controls(const Layout &s)
{
    const Tabs &t = s.tabs;
    const Buttons &b = s.buttons;
    // clang-format off
    return {{
        {.name = "Frame1", .kind = K::Frame, .left = 120, .top = 120, .width = 9135, .height = 6615, .tabIndex = 0,
         .caption = "Какое из утверждений является верным?", .back = kLightPink, .font = s.frameFont},
        {.name = "chast1vopros1", .kind = K::Label, .container = "Frame1", .left = 120, .top = 360, .width = 8775,
         .height = 1815, .tabIndex = t.statements, .caption = s.statements, .back = kLightPink, .font = kAvanteFont},
        {.name = "var1", .kind = K::OptionButton, .container = "Frame1", .left = 240, .top = 2640, .width = 1935,
         .height = 255, .tabIndex = t.var1, .caption = "1ое", .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "var2", .kind = K::OptionButton, .container = "Frame1", .left = 240, .top = 3240, .width = 1815,
         .height = 375, .tabIndex = t.var2, .caption = "2ое", .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "var3", .kind = K::OptionButton, .container = "Frame1", .left = 240, .top = 3840, .width = 1935,
         .height = 495, .tabIndex = t.var3, .caption = "3ье", .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "var4", .kind = K::OptionButton, .container = "Frame1", .left = 240, .top = 4560, .width = 2295,
         .height = 255, .tabIndex = t.var4, .caption = "4ое", .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "otvet", .kind = K::CommandButton, .container = "Frame1", .left = b.otvet, .top = b.top, .width = 2295,
         .height = 735, .tabIndex = t.otvet, .caption = "Oтвет", .back = kSalmon, .font = kAvanteFont,
         .onClick = Handler::checkAnswer()},
        {.name = "exit", .kind = K::CommandButton, .container = "Frame1", .left = b.exit, .top = b.top, .width = 2295,
         .height = 735, .tabIndex = t.exit, .caption = "Выход", .back = kSalmon, .font = kAvanteFont,
         .onClick = Handler::end()},
        {.name = "glavn", .kind = K::CommandButton, .container = "Frame1", .left = b.glavn, .top = b.top, .width = 3135,
         .height = 735, .tabIndex = 8, .caption = "В главное меню", .back = kSalmon, .font = kAvanteFont,
         .onClick = Handler::switchTo(screens::kMainMenu)},
    }};
    // clang-format on
}

// The four statements of each question, each ended by a line break.
constexpr const char *kStatements1 =
    "1. Через любую точку пространства проходит прямая параллельная данной плоскости.\r\n"
    "2. Прямая, пересекающая одну из параллельных прямых, пересекает и другую.\r\n"
    "3. Прямая, не принадлежащая плоскости и параллельная какой либо прямой в этой плоскости, параллельна и самой "
    "плоскости.\r\n"
    "4. Через любую точку пространства можно провести прямую параллельную данной прямой, и притом только одну.\r\n";
// Keyed to the first statement. The second and fourth overlook skew lines, and the third fails
// because many skew lines pass through the point.
constexpr const char *kStatements2 =
    "1. Если плоскость пересекает одну из параллельных плоскостей, то она пересекает и другую.\r\n"
    "2. Если одна из двух прямых лежит в некоторой плоскости, а другая параллельна этой плоскости, то эти прямые "
    "параллельны.\r\n"
    "3. Через точку, не лежащую на данной прямой, проходит единственная прямая, скрещивающаяся с данной.\r\n"
    "4. Если две прямые не пересекаются, то они параллельны.\r\n";
// Keyed to the first statement, which holds even for three points on one line, since it promises a
// plane but not a single one. The fourth overlooks a line lying in the plane.
constexpr const char *kStatements3 =
    "1. Через любые три точки можно провести плоскость.\r\n"
    "2. Если две из вершин треугольника принадлежат плоскости, то и третья вершина принадлежит этой плоскости.\r\n"
    "3. Существуют плоскости, имеющие только две общие точки.\r\n"
    "4. Прямая и плоскость либо не имеют общих точек, либо пересекаются в одной точке.\r\n";
// Keyed to the second statement. The first fails for a point in the given plane itself, and the
// last two because there are infinitely many such planes and lines.
constexpr const char *kStatements4 =
    "1. Через любую точку можно провести единственную плоскость, параллельную данной плоскости.\r\n"
    "2. Через любую точку можно провести единственную плоскость, перпендикулярную данной прямой.\r\n"
    "3. Через любую точку можно провести единственную плоскость, перпендикулярную данной плоскости.\r\n"
    "4. Через любую точку, не лежащую в данной плоскости, можно провести единственную прямую, параллельную данной "
    "плоскости.\r\n";
// Keyed to the second statement, where the lines have to intersect; the third lacks this condition
// and can fail when all the lines are parallel to each other.
constexpr const char *kStatements5 =
    "1. Прямая, параллельная одной из двух параллельных плоскостей, параллельна и другой.\r\n"
    "2. Если каждая из двух пересекающихся прямых параллельна данной плоскости, то и плоскость, проходящая через "
    "эти прямые, параллельна данной плоскости.\r\n"
    "3. Если две прямые одной плоскости параллельны двум прямым другой плоскости, то эти плоскости параллельны.\r\n"
    "4.Если плоскость содержит прямую, параллельную данной плоскости, то она сама параллельна данной плоскости. \r\n";
// Keyed to the third statement. The words "вне данной прямой" matter: the fourth statement of
// question 1 lacks them and fails for a point on the line.
constexpr const char *kStatements6 =
    "1. Если две прямые параллельны одной и той же плоскости, то они параллельны между собой.\r\n"
    "2. Если одна из двух прямых лежит в некоторой плоскости, а другая пересекает эту плоскость, то эти прямые "
    "скрещиваются.\r\n"
    "3. Через любую точку вне данной прямой можно провести прямую, параллельную этой прямой, и притом только "
    "одну.\r\n"
    "4. Прямая, параллельная какой-нибудь прямой в плоскости, параллельна и самой плоскости.\r\n";

constexpr auto kFormavopros1 = controls({
    .statements = kStatements1,
    .buttons = {.top = 5640, .otvet = 240, .exit = 3000, .glavn = 5640},
    .tabs = kStatementsFirst,
});
// This row of buttons sits 120 higher than on the other screens, ending at 5520 + 735 = 6255.
constexpr auto kFormavopros2 = controls({
    .statements = kStatements2,
    .buttons = {.top = 5520, .otvet = 360, .exit = 3120, .glavn = 5760},
});
constexpr auto kFormavopros3 = controls({
    .statements = kStatements3,
    .buttons = {.top = 5640, .otvet = 360, .exit = 3000, .glavn = 5760},
    .frameFont = kScreenFont,
});
constexpr auto kFormavopros4 = controls({
    .statements = kStatements4,
    .buttons = {.top = 5640, .otvet = 360, .exit = 3120, .glavn = 5760},
    .frameFont = kScreenFont,
});
constexpr auto kFormavopros5 = controls({
    .statements = kStatements5,
    .buttons = {.top = 5640, .otvet = 360, .exit = 3120, .glavn = 5760},
});
// glavn reaches furthest right here, to 5880 + 3135 = 9015, 120 short of the group box's edge.
constexpr auto kFormavopros6 = controls({
    .statements = kStatements6,
    .buttons = {.top = 5640, .otvet = 360, .exit = 3120, .glavn = 5880},
});

// kTest2 counts from 0, so question 1 hides entry 0, its own screen, and shows entry 1; the hidden
// index has to match the name in its kQuestions row.
constexpr Move kFormavopros1Moves[] = {Move::hide(screens::kTest2[0]), Move::show(screens::kTest2[1])};
constexpr Move kFormavopros2Moves[] = {Move::hide(screens::kTest2[1]), Move::show(screens::kTest2[2])};
constexpr Move kFormavopros3Moves[] = {Move::hide(screens::kTest2[2]), Move::show(screens::kTest2[3])};
constexpr Move kFormavopros4Moves[] = {Move::hide(screens::kTest2[3]), Move::show(screens::kTest2[4])};
constexpr Move kFormavopros5Moves[] = {Move::hide(screens::kTest2[4]), Move::show(screens::kTest2[5])};
// The last question returns to the main menu and then hides and shows kTask. Order matters: with
// the last two swapped, the list would end by hiding kTask.
constexpr Move kFormavopros6Moves[] = {Move::hide(screens::kTest2[5]), Move::show(screens::kMainMenu),
                                       Move::hide(screens::kTask), Move::show(screens::kTask)};

// clang-format off
const Question kQuestions[] = {
    {{.name = screens::kTest2[0], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavopros1},
     {"var3", kExclaimedPair, kFormavopros1Moves}},
    {{.name = screens::kTest2[1], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavopros2},
     {"var1", kExclaimedPair, kFormavopros2Moves}},
    {{.name = screens::kTest2[2], .caption = kCaption, .icon = resources::programIcon, .font = kRewinderFont,
      .controls = kFormavopros3},
     {"var1", kExclaimedPair, kFormavopros3Moves}},
    {{.name = screens::kTest2[3], .caption = kCaption, .icon = resources::programIcon, .font = kRewinderFont,
      .controls = kFormavopros4},
     {"var2", kExclaimedPair, kFormavopros4Moves}},
    {{.name = screens::kTest2[4], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavopros5},
     {"var2", kExclaimedPair, kFormavopros5Moves}},
    {{.name = screens::kTest2[5], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavopros6},
     {"var3", kExclaimedPair, kFormavopros6Moves}},
};
// clang-format on

}

// Returns the table itself; questionOf relies on its addresses, which stay the same for the whole
// run.
std::span<const Question> test2Questions()
{
    return kQuestions;
}

}
