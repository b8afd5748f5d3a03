#include "walkthrough/steps.h"

#include "resources/pictures.h"

namespace tetrasec::walkthrough {

namespace {

// Window frames only, until the worked example itself is in.
const shell::ScreenDef kScreens[] = {
    {.name = "zadacha1", .caption = "Задача", .icon = resources::programIcon},
    {.name = "zad1shag1", .caption = "1ый шаг построения сечения", .icon = resources::programIcon},
    {.name = "zad1shag2", .caption = "2ой шаг построения сечения", .icon = resources::programIcon},
    {.name = "zad1shag3", .caption = "3ий шаг построения сечения", .icon = resources::programIcon},
    {.name = "zad1shag4", .caption = "4ый шаг построения сечения", .icon = resources::programIcon},
    {.name = "zad1shag5", .caption = "5ый шаг построения сечения", .icon = resources::programIcon},
};

}

std::span<const shell::ScreenDef> walkthroughScreens()
{
    return kScreens;
}

}
