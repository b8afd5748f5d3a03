/*
 * Defines the task screen as one compile-time constant: a frame holding the problem statement, the
 * figure, a column of links to the five steps and the navigation buttons. The statement is
 * assembled from two sentences and runs of spaces by spaces() and joined(), and its row keeps a
 * pointer into that array, which therefore has static storage. Tab indexes are written by hand
 * here, from the frame at 0 to naglav at 10. Two pairs of buttons share a target: shag1 and vpered
 * open step 1, nazad and naglav open the main menu.
 */
#include "walkthrough/task.h"

#include "resources/pictures.h"
#include "shell/screennames.h"

#include <array>
#include <cstddef>

namespace tetrasec::walkthrough {

namespace {

using namespace shell;
using K = ControlKind;

// Used by the stepLink() rows. Step 1 gets top 1560 and tab index 2, step 5 gets 1560 + 480 * 4 =
// 3480 and tab index 6. That fills the range between the statement at 1 and exit at 7, so a sixth
// link would need the later rows renumbered.
constexpr FontDef kLinkFont{"a_Alterna", 12, 600};

// Yields N spaces plus a terminator, so the result can be passed to joined() like any other piece:
// spaces<13>() has 14 elements.
template <std::size_t N>
constexpr std::array<char, N + 1> spaces()
{
    // The empty braces zero the array; the loop stops before the last element, which stays as the
    // terminator.
    std::array<char, N + 1> run{};
    for (std::size_t i = 0; i < N; ++i)
        run[i] = ' ';
    return run;
}

// Zero-terminated pieces joined into one zero-terminated text.
template <std::size_t... N>
constexpr std::array<char, (N + ...) - sizeof...(N) + 1> joined(const std::array<char, N> &...pieces)
{
    // Each size counts a terminator, so one per piece is taken off and one added back for the
    // whole. Pieces of 3 and 2 elements give 3 + 2 - 2 + 1 = 4: three characters and the final
    // zero.
    std::array<char, (N + ...) - sizeof...(N) + 1> text{};
    std::size_t at = 0;
    // Captures by reference, so the write position carries over from piece to piece; the comma
    // fold runs them left to right, in argument order.
    auto append = [&](const auto &piece) {
        // Stops before the terminator of the piece, as a zero in the middle would end the text
        // early for a reader of C strings.
        for (std::size_t i = 0; i + 1 < piece.size(); ++i)
            text[at++] = piece[i];
    };
    (append(pieces), ...);
    // The last element was never written and still holds the zero from the initialisation.
    return text;
}

// Kept as an array rather than a pointer, because std::to_array() needs the length at compile
// time.
constexpr char kGiven[] =
    "Дано: Тетраэдр ABCD, точки N, K, M, лежащие соответственно на левой, правой и на нижней гранях.";
constexpr char kTask[] = "Задача: Построить сечения тетраэдра ABCD плоскостью MNK.";

// One line: the two sentences, 13 spaces between them and 96 after the second.
constexpr auto kStatement = joined(std::to_array(kGiven), spaces<13>(), std::to_array(kTask), spaces<96>());

// The column of links to the five steps under the statement, 480 twips apart.
constexpr ControlDef stepLink(int step, const char *name, const char *caption, const char *target)
{
    // clang-format off
    return {.name = name, .kind = K::CommandButton, .container = "Frame1", .left = 120, .top = 1560 + 480 * (step - 1),
            .width = 4815, .height = 375, .tabIndex = 1 + step, .caption = caption, .back = kPaleBlue,
            .font = kLinkFont, .onClick = Handler::switchTo(target)};
    // clang-format on
}

// clang-format off
constexpr ControlDef kControls[] = {
    {.name = "Frame1", .kind = K::Frame, .left = 120, .top = 120, .width = 9135, .height = 6615, .tabIndex = 0,
     .caption = "задача №1", .back = kLightPink, .font = shell::kRewinderFont},
    {.name = "Label1", .kind = K::Label, .container = "Frame1", .left = 120, .top = 240, .width = 4815, .height = 975,
     .tabIndex = 1, .caption = kStatement.data(), .back = kInactiveBorder, .font = shell::kAvanteFont, .border = Border::Single},
    stepLink(1, "shag1", "Перейти к шагу 1 посторения сечения", screens::kSteps[0]),
    stepLink(2, "shag2", "Перейти к шагу 2 посторения сечения", screens::kSteps[1]),
    stepLink(3, "shag3", "Перейти к шагу 3 посторения сечения", screens::kSteps[2]),
    stepLink(4, "shag4", "Перейти к шагу 4 посторения сечения", screens::kSteps[3]),
    stepLink(5, "shag5", "Перейти к шагу 5 посторения сечения", screens::kSteps[4]),
    {.name = "exit", .kind = K::CommandButton, .container = "Frame1", .left = 6000, .top = 5640, .width = 2655,
     .height = 735, .tabIndex = 7, .caption = "Выход", .back = kSalmon, .font = shell::kRewinderFont,
     .onClick = Handler::end()},
    {.name = "vpered", .kind = K::CommandButton, .container = "Frame1", .left = 3240, .top = 5640, .width = 2535,
     .height = 735, .tabIndex = 8, .caption = "Вперед (Перейти к 1ому шагу построения сечения)", .back = kSalmon,
     .font = shell::kRewinderFont, .onClick = Handler::switchTo(screens::kSteps[0])},
    {.name = "nazad", .kind = K::CommandButton, .container = "Frame1", .left = 600, .top = 5640, .width = 2415,
     .height = 735, .tabIndex = 9, .caption = "Назад (Главное меню)", .back = kSalmon, .font = shell::kRewinderFont,
     .onClick = Handler::switchTo(screens::kMainMenu)},
    {.name = "naglav", .kind = K::CommandButton, .container = "Frame1", .left = 5400, .top = 4440, .width = 3375,
     .height = 735, .tabIndex = 10, .caption = "Главное меню", .back = kSalmon, .font = shell::kRewinderFont,
     .onClick = Handler::switchTo(screens::kMainMenu)},
    {.name = "Image1", .kind = K::Image, .container = "Frame1", .left = 5400, .top = 240, .width = 3390,
     .height = 3555, .picture = resources::taskFigure, .border = Border::Single},
};
// clang-format on

constexpr ScreenDef kTaskScreen{
    .name = screens::kTask,
    .caption = "Задача",
    .back = kLightPink,
    .icon = resources::programIcon,
    .clientWidth = 9390,
    .clientHeight = 6900,
    .controls = kControls,
};

}

// The reference is to a constant with static storage, so it stays valid for the whole run;
// walkthroughScreens() copies it into its table.
const shell::ScreenDef &taskScreen()
{
    return kTaskScreen;
}

}
