#include "app/catalogue.h"

#include "quiz/questions.h"
#include "shell/mainmenu.h"
#include "walkthrough/steps.h"

namespace tetrasec::app {

shell::Catalogue catalogue()
{
    shell::Catalogue c;
    c.screens.push_back(&shell::mainMenuScreen());
    for (const shell::ScreenDef &def : walkthrough::walkthroughScreens())
        c.screens.push_back(&def);
    for (const shell::ScreenDef &def : quiz::questionScreens())
        c.screens.push_back(&def);
    return c;
}

}
