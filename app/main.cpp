/*
 * Tests that a display can be reached before QApplication is built, since its constructor aborts
 * without one, then starts the shell.
 */
#include "app/catalogue.h"
#include "shell/start.h"

int main(int argc, char *argv[])
{
    tetrasec::shell::takeX11UnlessChosen(argc, argv);
    if (!tetrasec::shell::displayReachable(argc, argv))
        return 1;
    QApplication app(argc, argv);
    tetrasec::shell::configureApplication();
    tetrasec::shell::ScreenRegistry registry(tetrasec::app::catalogue());
    return tetrasec::shell::start(registry);
}
