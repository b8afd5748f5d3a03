#pragma once

#include "shell/registry.h"

#include <QApplication>

namespace tetrasec::shell {

// Application-wide settings: names, version, icon, closing rules.
void configureApplication(QApplication &app);

// Shows the main menu centred on the desktop and runs until the program ends.
int start(ScreenRegistry &registry);

}
