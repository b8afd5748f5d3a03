#pragma once

#include "shell/registry.h"

#include <QApplication>

namespace tetrasec::shell {

inline constexpr const char *kMainMenu = "glavnoemenu";

// Application-wide settings: names, version, icon, closing rules.
void configureApplication(QApplication &app);

// Shows the main menu centred on the desktop and runs until the program ends.
int start(ScreenRegistry &registry);

}
