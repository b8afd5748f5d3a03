#include "app/catalogue.h"
#include "shell/start.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tetrasec::shell::configureApplication(app);
    tetrasec::shell::ScreenRegistry registry(tetrasec::app::catalogue());
    return tetrasec::shell::start(registry);
}
