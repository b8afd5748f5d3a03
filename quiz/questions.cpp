#include "quiz/questions.h"

#include "resources/pictures.h"

namespace tetrasec::quiz {

namespace {

constexpr const char *kTest1 = "Вопросы по сечениям";
constexpr const char *kTest2 = "Вопросы верно-неверно";

// Window frames only, until the questions themselves are in.
const shell::ScreenDef kScreens[] = {
    {.name = "formavoprosa1", .caption = kTest1, .icon = resources::programIcon, .startsHidden = true},
    {.name = "formavoprosa2", .caption = kTest1, .icon = resources::programIcon, .startsHidden = true},
    {.name = "formavoprosa3", .caption = kTest1, .icon = resources::programIcon, .startsHidden = true},
    {.name = "formavoprosa4", .caption = kTest1, .icon = resources::programIcon, .startsHidden = true},
    {.name = "formavoprosa5", .caption = kTest1, .icon = resources::programIcon, .startsHidden = true},
    {.name = "formavoprosa6", .caption = kTest1, .icon = resources::programIcon, .startsHidden = true},
    {.name = "formavoprosa7", .caption = kTest1, .icon = resources::programIcon, .startsHidden = true},
    {.name = "formavopros1", .caption = kTest2, .icon = resources::programIcon},
    {.name = "formavopros2", .caption = kTest2, .icon = resources::programIcon},
    {.name = "formavopros3", .caption = kTest2, .icon = resources::programIcon},
    {.name = "formavopros4", .caption = kTest2, .icon = resources::programIcon},
    {.name = "formavopros5", .caption = kTest2, .icon = resources::programIcon},
    {.name = "formavopros6", .caption = kTest2, .icon = resources::programIcon},
};

}

std::span<const shell::ScreenDef> questionScreens()
{
    return kScreens;
}

}
