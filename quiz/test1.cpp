/*
 * Builds the seven question screens of the first test as constant data. A Layout holds what
 * differs on one screen, controls() expands it into ten control definitions, and kQuestions pairs
 * each resulting array with its screen name, its keyed option and its moves. The moves form a
 * chain from one screen to the next, and the last leads into the second test.
 */
#include "quiz/questions.h"

#include "resources/pictures.h"
#include "shell/screennames.h"

#include <array>

namespace tetrasec::quiz {

namespace {

using shell::Colour;
using shell::ControlDef;
using shell::FontDef;
using shell::Handler;
using shell::kAvanteFont;
using shell::kLightPink;
using shell::kRewinderFont;
using shell::kSalmon;
namespace screens = shell::screens;
using shell::PictureFn;
using K = shell::ControlKind;

constexpr const char *kCaption = "Вопросы по сечениям";
constexpr FontDef kScreenFont{};  // none of its own: the group box takes the screen's

// Tab places of the controls whose order differs between screens; the group
// box is always first, the question eighth and naglav last.
struct Tabs {
    // Together with Frame at 0, vopros at 8 and naglav at 9 these have to use 1 to 7 once each, or
    // two controls would claim the same place.
    int var1, var2, var3, var4, otvet, exit, kartinka;
};
// Questions 1 and 2 start at the bottom option and go up, the rest at the figure.
constexpr Tabs kOptionsFirst{.var1 = 4, .var2 = 3, .var3 = 2, .var4 = 1, .otvet = 6, .exit = 5, .kartinka = 7};
constexpr Tabs kFigureFirst{.var1 = 4, .var2 = 5, .var3 = 6, .var4 = 7, .otvet = 2, .exit = 3, .kartinka = 1};

// What sets one question screen apart; everything else is the same on all seven.
struct Layout {
    const char *question;
    // Entry 0 becomes the caption of var1 and entry 3 that of var4; a shorter list still compiles
    // and leaves null captions at the end.
    std::array<const char *, 4> options;  // var1 .. var4, top to bottom
    PictureFn picture;
    shell::Box figure;
    Tabs tabs = kFigureFirst;
    Colour figureBack{};  // none: the box's own face, which the picture covers
    int questionLeft = 240;
    // naglav is 4095 wide, so by default it ends at 4920 + 4095 = 9015, 120 short of the group
    // box's width of 9135.
    int naglavLeft = 4920;
    // Question 4 passes the empty kScreenFont here and sets kRewinderFont on its ScreenDef
    // instead; the two go together.
    FontDef frameFont = kRewinderFont;
};

// Evaluated at compile time for the constants below. The names are more than labels: children
// refer to their group box by the string "Frame", and the answer keys refer to var1 to var4, so a
// renamed control needs the same change there. The option column steps down by 840, from 2040 to
// 4560.
constexpr std::array<ControlDef, 10> controls(const Layout &s)
{
    const Tabs &t = s.tabs;
    // clang-format off
    return {{
        {.name = "Frame", .kind = K::Frame, .left = 120, .top = 120, .width = 9135, .height = 6615, .tabIndex = 0,
         .caption = "Сечения", .back = kLightPink, .font = s.frameFont},
        {.name = "vopros", .kind = K::Label, .container = "Frame", .left = s.questionLeft, .top = 240, .width = 5775,
         .height = 1575, .tabIndex = 8, .caption = s.question, .back = kLightPink, .font = kAvanteFont},
        {.name = "kartinka", .kind = K::PictureBox, .container = "Frame", .left = s.figure.left, .top = s.figure.top,
         .width = s.figure.width, .height = s.figure.height, .tabIndex = t.kartinka, .back = s.figureBack,
         .picture = s.picture},
        {.name = "var1", .kind = K::OptionButton, .container = "Frame", .left = 720, .top = 2040, .width = 4695,
         .height = 255, .tabIndex = t.var1, .caption = s.options[0], .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "var2", .kind = K::OptionButton, .container = "Frame", .left = 720, .top = 2880, .width = 4575,
         .height = 255, .tabIndex = t.var2, .caption = s.options[1], .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "var3", .kind = K::OptionButton, .container = "Frame", .left = 720, .top = 3720, .width = 4575,
         .height = 255, .tabIndex = t.var3, .caption = s.options[2], .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "var4", .kind = K::OptionButton, .container = "Frame", .left = 720, .top = 4560, .width = 4695,
         .height = 255, .tabIndex = t.var4, .caption = s.options[3], .back = kLightPink, .font = kAvanteFont,
         .onClick = Handler::recordChoice()},
        {.name = "otvet", .kind = K::CommandButton, .container = "Frame", .left = 360, .top = 5880, .width = 1935,
         .height = 495, .tabIndex = t.otvet, .caption = "Ответ", .back = kSalmon, .font = kAvanteFont,
         .onClick = Handler::checkAnswer()},
        {.name = "exit", .kind = K::CommandButton, .container = "Frame", .left = 2760, .top = 5880, .width = 1935,
         .height = 495, .tabIndex = t.exit, .caption = "Выход", .back = kSalmon, .font = kAvanteFont,
         .onClick = Handler::end()},
        {.name = "naglav", .kind = K::CommandButton, .container = "Frame", .left = s.naglavLeft, .top = 5880,
         .width = 4095, .height = 495, .tabIndex = 9, .caption = "В главное меню", .back = kSalmon,
         .font = kAvanteFont, .onClick = Handler::switchTo(screens::kMainMenu)},
    }};
    // clang-format on
}

// kOptionsFirst makes the order Frame, var4, var3, var2, var1, exit, otvet, kartinka, vopros,
// naglav. The key in kQuestions names var1, the first entry of options, so reordering the options
// means changing the key too.
constexpr auto kFormavoprosa1 = controls({
    .question = "Дан тетраэдр  ABCD  . \r\n"
                "плоскость XYZ совпадает с плоскостью …. грани\r\n",
    .options = {"нижней", "левой", "правой", "левой и задней"},
    .picture = resources::question1Figure,
    .figure = {5640, 1680, 3375, 3495},
    .tabs = kOptionsFirst,
});

// Keyed to var4, the last option. Its row uses kExclaimedPair, while the other six use kPlainPair.
constexpr auto kFormavoprosa2 = controls({
    .question = "Дан тетраэдр  ABCD  , \r\n"
                "В плоскостях  каких граней лежит точка M\r\n",
    .options = {"левой и нижней", "правой и задней", "левой и правой", "левой и задней"},
    .picture = resources::question2Figure,
    .figure = {5520, 1560, 3495, 3495},
    .tabs = kOptionsFirst,
});

// Keyed to var4, "no such points": DA and DB share the face ABD, DB and DC share DBC, and DA and
// DC share ADC, so each pair of points lies in one face.
constexpr auto kFormavoprosa3 = controls({
    .question = "Дан тетраэдра ABCD. Точка X лежит на ребре DA, точка У на ребре DB, точка Z на ребре DC, какие "
                "точки НЕ лежат в одной грани",
    .options = {"X и Z", "X и Y", "Y и Z", "нет таких точек"},
    .picture = resources::question3Figure,
    .figure = {5520, 1560, 3495, 3495},
});

// The strip below the figure shows the box's own colour; the group box font
// comes from the screen.
constexpr auto kFormavoprosa4 = controls({
    .question = "Точка пересечения прямой YZ и плоскости ABD лежит  на пересечении прямых...",
    .options = {"YZ   и  A B", "YZ   и B C", "YZ  и  D B", "YX  и  C B"},
    .picture = resources::question4Figure,
    .figure = {5640, 1440, 3255, 3735},
    .figureBack = shell::kButtonHighlight,
    .frameFont = kScreenFont,
});

// Keyed to var3, the face DBC: it holds both Y, on its edge DC, and Z, so the line YZ can be drawn
// there at once.
constexpr auto kFormavoprosa5 = controls({
    .question = "Дан тетраэдр ABCD. Точка X лежит на грани  ABD, точка Y - на ребре DC, точка Z - на грани  СBD  "
                "Построение сечения тетраэдра плоскостью XYZ следует начать с грани...",
    .options = {"ABC", "ABD", "DBC", "ADC"},
    .picture = resources::question5Figure,
    .figure = {5520, 1800, 3375, 3495},
});

// naglav ends flush with the group box's right edge.
constexpr auto kFormavoprosa6 = controls({
    .question = "Дан тетраэдр  ABCD. Точка М лежит на ребре AD, точка N в плоскости ABD ,  \r\n"
                "Как расположены прямая MN и плоскость BDC?\r\n",
    .options = {"MN лежит в плоскости BDC", "MN пересекает плоскость BDC", "MN параллельна плоскости BDC",
                "MN скрещивается с BDC"},
    .picture = resources::question6Figure,
    .figure = {6240, 1920, 2775, 2775},
    .questionLeft = 120,
    .naglavLeft = 5040,
});

// Keyed to var4, the plane MND: it cuts ABD along DM and BCD along DN. Where these lines meet AB
// and BC gives its trace in the plane ABC, and Q is where MN meets that trace.
constexpr auto kFormavoprosa7 = controls({
    .question = "Дан тетраэдр  ABCD M лежит в плоскости BAD N в плоскости BCD ,  \r\n"
                "Для построения точки Q образованной пересечением прямой MN c плоскостью АВС  рассмотрим "
                "вспомогательную плоскость \r\n",
    .options = {"MNA", "MNB", "MNC", "MND"},
    .picture = resources::question7Figure,
    .figure = {5880, 1800, 3135, 3255},
});

// kTest1 counts from 0 and the array names from 1, so question 1 hides entry 0, its own screen,
// and shows entry 1. The hidden index has to match the name in the same row of kQuestions, or the
// move would hide some other screen.
constexpr Move kFormavoprosa1Moves[] = {Move::hide(screens::kTest1[0]), Move::show(screens::kTest1[1])};
constexpr Move kFormavoprosa2Moves[] = {Move::hide(screens::kTest1[1]), Move::show(screens::kTest1[2])};
constexpr Move kFormavoprosa3Moves[] = {Move::hide(screens::kTest1[2]), Move::show(screens::kTest1[3])};
constexpr Move kFormavoprosa4Moves[] = {Move::hide(screens::kTest1[3]), Move::show(screens::kTest1[4])};
constexpr Move kFormavoprosa5Moves[] = {Move::hide(screens::kTest1[4]), Move::show(screens::kTest1[5])};
constexpr Move kFormavoprosa6Moves[] = {Move::hide(screens::kTest1[5]), Move::show(screens::kTest1[6])};
// The chain leaves this test here: after the seventh question the next screen is the first entry
// of kTest2.
constexpr Move kFormavoprosa7Moves[] = {Move::hide(screens::kTest1[6]), Move::show(screens::kTest2[0])};

// clang-format off
const Question kQuestions[] = {
    {{.name = screens::kTest1[0], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavoprosa1},
     {"var1", kPlainPair, kFormavoprosa1Moves}},
    {{.name = screens::kTest1[1], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavoprosa2},
     {"var4", kExclaimedPair, kFormavoprosa2Moves}},
    {{.name = screens::kTest1[2], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavoprosa3},
     {"var4", kPlainPair, kFormavoprosa3Moves}},
    {{.name = screens::kTest1[3], .caption = kCaption, .icon = resources::programIcon, .font = kRewinderFont,
      .controls = kFormavoprosa4},
     {"var1", kPlainPair, kFormavoprosa4Moves}},
    {{.name = screens::kTest1[4], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavoprosa5},
     {"var3", kPlainPair, kFormavoprosa5Moves}},
    {{.name = screens::kTest1[5], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavoprosa6},
     {"var2", kPlainPair, kFormavoprosa6Moves}},
    {{.name = screens::kTest1[6], .caption = kCaption, .icon = resources::programIcon, .controls = kFormavoprosa7},
     {"var4", kPlainPair, kFormavoprosa7Moves}},
};
// clang-format on

}

// questionOf compares addresses inside this array, so the span refers to the array itself and not
// to a copy. Its length follows the number of rows, and it stays valid as long as the program
// runs.
std::span<const Question> test1Questions()
{
    return kQuestions;
}

}
