#include "app/catalogue.h"
#include "shell/start.h"

int main(int argc, char *argv[])
{
    if (!tetrasec::shell::displayReachable(argc, argv))
        return 1;
    QApplication app(argc, argv);
    tetrasec::shell::configureApplication(app);
    tetrasec::shell::ScreenRegistry registry(tetrasec::app::catalogue());
    return tetrasec::shell::start(registry);
}
