/*
 * Builds the constant screen table for a tetrahedron section exercise: the task screen followed by
 * five construction steps. What differs between steps sits in one table of texts, boxes, pictures
 * and neighbour names; small row builders turn an entry into controls, inTabOrder() numbers them
 * and stepScreen() wraps them in a screen. The row arrays live at namespace scope because the
 * screens view them rather than own them. Navigation goes by screen name, so the previous and next
 * of each entry have to follow the table order.
 */
#include "walkthrough/steps.h"

#include "resources/pictures.h"
#include "shell/screennames.h"
#include "walkthrough/task.h"

#include <array>
#include <cstddef>

namespace tetrasec::walkthrough {

namespace {

using namespace shell;
using K = ControlKind;

// What sets one step screen apart from the others.
struct Step {
    // Neighbouring entries give this same constant as their next or previous, which is how their
    // buttons reach the screen.
    const char *name;
    const char *caption;
    const char *explanation;
    Box explanationAt;
    Box figureAt;
    PictureFn figure;
    // The first step has the task screen here, so going back from it leaves the steps.
    const char *previous;
    const char *next;  // nullptr: the last step
};

// Adjacent literals join with nothing between them, so a piece that is continued ends in its own
// space.
constexpr const char *kExplanation1 =
    "Заметим, что никакие две точки плоскости сечения не лежат в плоскости какой либо грани тетраэдра. "
    "Поэтому будем искать точку пересечения прямой NK с плоскостью нижней грани ( той, где находится  "
    "точка M)";
constexpr const char *kExplanation2 =
    "Рассмотрим вспомогательную плоскость DNK. В грани DBC проведем прямую DK до пересечения с прямой BC "
    "в точке K1, в грани DBА проведем прямую DN до пересечения с прямой BA в точке N1";
// N1 lies on BA and K1 on BC, so line N1K1 lies in plane ABC. Q is therefore the point of NK in
// the bottom face plane that kExplanation1 sets out to find, and kExplanation4 draws QM from it.
constexpr const char *kExplanation3 = "В плоскости DNK построим точку Q  пересечения прямых NK и N1K1";
constexpr const char *kExplanation4 =
    "В плоскости ABC прямая  QM  пересечется с прямой AB и прямой BC, в точках L и M1 ";
// Closes the construction with L and M1 from kExplanation4. The line break sets the result on a
// line of its own.
constexpr const char *kExplanation5 =
    "В плоскости ABD проведем прямую  LN  до пересечения с прямой DB, а  в плоскости СBD проведем "
    "прямую  M1K  до пересечения с прямой DB. Прямые LN и M1K  пересекутся в точке K2 на ребре BD\r\n"
    "Искомое сечение - треугольник  LK2M1\r\n";

// Steps 1 and 2 put the figure to the right of the text, which ends at 120 + 5055 = 5175, short of
// 5640. Steps 3 to 5 use a 5970 wide figure with the text below it: the figure ends at 120 + 3555
// = 3675 and the text starts at 3840.
constexpr Box kSmallFigure{5640, 120, 3390, 3555};

// clang-format off
constexpr Step kSteps[] = {
    {.name = screens::kSteps[0], .caption = "1ый шаг построения сечения", .explanation = kExplanation1,
     .explanationAt = {120, 1800, 5055, 975}, .figureAt = kSmallFigure, .figure = resources::taskFigure,
     .previous = screens::kTask, .next = screens::kSteps[1]},
    {.name = screens::kSteps[1], .caption = "2ой шаг построения сечения", .explanation = kExplanation2,
     .explanationAt = {120, 1680, 5055, 855}, .figureAt = kSmallFigure, .figure = resources::step2Figure,
     .previous = screens::kSteps[0], .next = screens::kSteps[2]},
    {.name = screens::kSteps[2], .caption = "3ий шаг построения сечения", .explanation = kExplanation3,
     .explanationAt = {1800, 3840, 5415, 495}, .figureAt = {1560, 120, 5970, 3555}, .figure = resources::step3Figure,
     .previous = screens::kSteps[1], .next = screens::kSteps[3]},
    {.name = screens::kSteps[3], .caption = "4ый шаг построения сечения", .explanation = kExplanation4,
     .explanationAt = {2160, 3840, 5295, 495}, .figureAt = {1800, 120, 5970, 3555}, .figure = resources::step4Figure,
     .previous = screens::kSteps[2], .next = screens::kSteps[4]},
    {.name = screens::kSteps[4], .caption = "5ый шаг построения сечения", .explanation = kExplanation5,
     .explanationAt = {2160, 3840, 5295, 1095}, .figureAt = {1800, 120, 5970, 3555}, .figure = resources::step5Figure,
     .previous = screens::kSteps[3], .next = nullptr},
};
// clang-format on

// The buttons: a bottom row 105 twips apart, left to right nazad, vpered,
// exit, glavn, with the taller nachalo above glavn. The last step has no
// vpered and its nazad and exit stand further right.
constexpr Box kNazadAt{120, 6120, 1935, 615};
// Left edges are worked out by hand: nazad ends at 120 + 1935 = 2055, plus the gap of 105 gives
// 2160. A changed width means moving every button to its right.
constexpr Box kVperedAt{2160, 6120, 1815, 615};
constexpr Box kExitAt{4080, 6120, 1815, 615};
// Ends at 5160 + 735 = 5895, above the row at 6120. The tallest text below a figure, on step 5,
// ends at 3840 + 1095 = 4935, so it stays clear of this button.
constexpr Box kNachaloAt{5640, 5160, 3135, 735};
constexpr Box kGlavnAt{6000, 6120, 2535, 615};
constexpr Box kLastNazadAt{600, 6120, 1935, 615};
constexpr Box kLastExitAt{3480, 6120, 1815, 615};

// Gives the buttons of the step screens their common colour and font; callers choose just name,
// place, caption and action.
constexpr ControlDef button(const char *name, Box at, const char *caption, Handler onClick)
{
    // clang-format off
    return {.name = name, .kind = K::CommandButton, .left = at.left, .top = at.top, .width = at.width,
            .height = at.height, .caption = caption, .back = kSalmon, .font = shell::kRewinderFont, .onClick = onClick};
    // clang-format on
}

constexpr ControlDef nazad(const Step &s, Box at)
{
    return button("nazad", at, "Назад (предыдущий шаг)", Handler::switchTo(s.previous));
}

// Needs a step whose next is set. The last step has nullptr there, which is why lastControls()
// leaves this row out.
constexpr ControlDef vpered(const Step &s)
{
    return button("vpered", kVperedAt, "Вперед (следующий шаг)", Handler::switchTo(s.next));
}

constexpr ControlDef exitButton(Box at)
{
    return button("exit", at, "Выход", Handler::end());
}

// On step 1 this leads to the same screen as nazad, since the previous of that step is the task.
constexpr ControlDef nachalo()
{
    return button("nachalo", kNachaloAt, "К началу задачи", Handler::switchTo(screens::kTask));
}

constexpr ControlDef glavn()
{
    return button("glavn", kGlavnAt, "Главное меню", Handler::switchTo(screens::kMainMenu));
}

constexpr ControlDef explanation(const Step &s)
{
    const Box at = s.explanationAt;
    // clang-format off
    return {.name = "Label1", .kind = K::Label, .left = at.left, .top = at.top, .width = at.width,
            .height = at.height, .caption = s.explanation, .back = kInactiveBorder, .font = shell::kAvanteFont,
            .border = Border::Single};
    // clang-format on
}

constexpr ControlDef figure(const Step &s)
{
    const Box at = s.figureAt;
    // clang-format off
    return {.name = "Image1", .kind = K::Image, .left = at.left, .top = at.top, .width = at.width,
            .height = at.height, .picture = s.figure, .border = Border::Single};
    // clang-format on
}

// Rows in tab order: each control's tab index is its place among the rows;
// the figure has none.
template <std::size_t N>
constexpr std::array<ControlDef, N> inTabOrder(std::array<ControlDef, N> rows)
{
    // Advances for numbered rows only, so an image leaves no gap in the numbering wherever it
    // stands. The rows came in by value, and the numbered copy is what the caller gets.
    int tab = 0;
    for (ControlDef &row : rows)
        if (row.kind != K::Image)
            row.tabIndex = tab++;
    return rows;
}

// Row order decides the tab order: explanation 0, nazad 1, vpered 2, exit 3, nachalo 4, glavn 5.
// The array size is part of the return type, so adding or dropping a row means changing the 7 as
// well.
constexpr std::array<ControlDef, 7> controls(const Step &s)
{
    return inTabOrder(
        std::array{explanation(s), nazad(s, kNazadAt), vpered(s), exitButton(kExitAt), nachalo(), glavn(), figure(s)});
}

// Without vpered the later rows move up by one: exit gets 2, nachalo 3 and glavn 4.
constexpr std::array<ControlDef, 6> lastControls(const Step &s)
{
    return inTabOrder(
        std::array{explanation(s), nazad(s, kLastNazadAt), exitButton(kLastExitAt), nachalo(), glavn(), figure(s)});
}

// These arrays need static storage: the screens returned by walkthroughScreens() keep referring to
// them long after start-up.
constexpr auto kShag1 = controls(kSteps[0]);
constexpr auto kShag2 = controls(kSteps[1]);
constexpr auto kShag3 = controls(kSteps[2]);
constexpr auto kShag4 = controls(kSteps[3]);
constexpr auto kShag5 = lastControls(kSteps[4]);

// Takes a view of the rows, not a copy, so a temporary array must not be passed here.
constexpr ScreenDef stepScreen(const Step &s, std::span<const ControlDef> rows)
{
    // clang-format off
    return {.name = s.name, .caption = s.caption, .back = kLightPink, .icon = resources::programIcon,
            .clientWidth = 9390, .clientHeight = 6900, .controls = rows};
    // clang-format on
}

}

// The table is a function-local static, so it is built once, on the first call, and the returned
// span stays valid afterwards. The task screen is copied in first, then the steps in order.
std::span<const shell::ScreenDef> walkthroughScreens()
{
    // clang-format off
    static const shell::ScreenDef screens[] = {
        taskScreen(),
        stepScreen(kSteps[0], kShag1),
        stepScreen(kSteps[1], kShag2),
        stepScreen(kSteps[2], kShag3),
        stepScreen(kSteps[3], kShag4),
        stepScreen(kSteps[4], kShag5),
    };
    // clang-format on
    return screens;
}

}
