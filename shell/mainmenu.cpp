/*
 * Describes the main menu as constant data: a window of 626 by 460 pixels (9390 by 6900 twips at
 * 15 to the pixel) and the controls on it. No code here runs on a click. A clickable control
 * carries a Handler, which ScreenRegistry::onClick() carries out: the button ends the program, and
 * the pictures switch to the first screen of either test or to the task. The labels beside the
 * pictures have no handler, so a click on them leads nowhere. A switch target must be a name the
 * registry knows, or the click ends in qFatal().
 */
#include "shell/mainmenu.h"

#include "resources/pictures.h"
#include "shell/screennames.h"

namespace tetrasec::shell {

namespace {

using resources::exitPicture;
using resources::programIcon;
using resources::taskFigure;
using resources::testSheetPicture;
using K = ControlKind;

// Used for the three labels that title the pictures; 12 points become 16 pixels at 96 dpi.
constexpr FontDef kCaptionFont{"a_Rewinder", 12, 700};
// 36 points become 48 pixels, which one line of the 57-pixel-high label (855 twips) can hold.
constexpr FontDef kHeadingFont{"a_AvanteBsNr", 36, 700};

// The compiler joins these pieces with nothing between them, so the space that ends a piece is
// what separates two words. Each "\r\n" ends a paragraph.
constexpr const char *kIntroduction =
    "В данной работе Вашему вниманию  предлагается  решение одной из задач на построение сечения тетраэдра и два "
    "теста по теме \"Начала стереометрии\". \r\n"
    "\r\n"
    "В каждом из тестов Вы должны из четырех предложенных  вариантов ответа  выбрать верный и нажать  кнопку "
    "\"ответ\".\r\n"
    "В случае неверного ответы Вы получите соответствующее сообщение, \r\n"
    "в случае верного ответа  Вам будет предложен следующий вопрос теста\r\n";

// clang-format off
const ControlDef kControls[] = {
    {.name = "Label3", .kind = K::Label, .left = 2760, .top = 2400, .width = 3735, .height = 615, .tabIndex = 0,
     .caption = "Образец решения задачи на построение сечения тетраэдра", .back = kLightPink, .font = kCaptionFont},
    {.name = "Label2", .kind = K::Label, .left = 7080, .top = 3600, .width = 1935, .height = 1095, .tabIndex = 1,
     .caption = "Тест №2. Какое из утверждений является верным", .back = kLightPink, .font = kCaptionFont},
    {.name = "Label1", .kind = K::Label, .left = 240, .top = 3000, .width = 2055, .height = 1695, .tabIndex = 2,
     .caption = "Тест №1. Взаимное расположение точек, прямых и плоскостей в пространстве", .back = kLightPink,
     .font = kCaptionFont},
    {.name = "exit", .kind = K::CommandButton, .left = 120, .top = 120, .width = 1455, .height = 1455, .tabIndex = 3,
     .back = kButtonFace, .picture = exitPicture, .onClick = Handler::end()},
    {.name = "Label4", .kind = K::Label, .left = 1920, .top = 120, .width = 1455, .height = 855, .tabIndex = 4,
     .caption = "ТЕСТ  ", .back = kLightPink, .font = kHeadingFont},
    {.name = "Label5", .kind = K::Label, .left = 3480, .top = 240, .width = 5775, .height = 1695, .tabIndex = 5,
     .caption = kIntroduction, .back = kLightPink},
    {.name = "Image1", .kind = K::Image, .left = 240, .top = 4800, .width = 1575, .height = 1965,
     .picture = testSheetPicture, .border = Border::Single, .onClick = Handler::switchTo(screens::kTest1[0])},
    {.name = "Image2", .kind = K::Image, .left = 2880, .top = 3240, .width = 3390, .height = 3555,
     .picture = taskFigure, .border = Border::Single, .pointer = Pointer::SizeNeSw,
     .onClick = Handler::switchTo(screens::kTask)},
    {.name = "Image3", .kind = K::Image, .left = 7320, .top = 4800, .width = 1575, .height = 1965,
     .picture = testSheetPicture, .border = Border::Single, .onClick = Handler::switchTo(screens::kTest2[0])},
};
// clang-format on

const ScreenDef kMainMenuScreen{
    .name = screens::kMainMenu,
    .caption = "Программа-тест по геометрии",
    .back = kLightPink,
    .icon = programIcon,
    .clientWidth = 9390,
    .clientHeight = 6900,
    .font = {},
    .pointer = Pointer::Icon,
    .controls = kControls,
};

}

// A catalogue entry keeps only a pointer to its definition and a Screen only a reference, so what
// is returned here must outlive both; a static object does.
const ScreenDef &mainMenuScreen()
{
    return kMainMenuScreen;
}

}
