/*
 * Gathers the main menu, the walkthrough screens and the questions of both tests into one
 * catalogue, in that order. Entries hold pointers to the screen definitions, so those must outlive
 * the catalogue.
 */
#include "app/catalogue.h"

#include "quiz/questions.h"
#include "shell/mainmenu.h"
#include "walkthrough/steps.h"

namespace tetrasec::app {

shell::Catalogue catalogue(const quiz::MessageFn &message)
{
    shell::Catalogue c;
    c.screens.push_back({&shell::mainMenuScreen()});
    for (const shell::ScreenDef &def : walkthrough::walkthroughScreens())
        c.screens.push_back({&def});
    // Each question screen carries the check with its own key.
    for (std::span<const quiz::Question> test : {quiz::test1Questions(), quiz::test2Questions()})
        for (const quiz::Question &q : test)
            c.screens.push_back({&q.screen, quiz::answerCheck(q.key, message)});
    c.recordChoice = quiz::recordChoice;
    return c;
}

}
