#pragma once

#include "shell/registry.h"

#include <QApplication>

namespace tetrasec::shell {

// Asked before the application object exists: when Qt would use the X display
// and that display cannot be opened, prints one line that says so and returns
// false. Any other platform, chosen with QT_QPA_PLATFORM or -platform, is left
// to Qt.
bool displayReachable(int argc, char **argv);

// Application-wide settings: names, version, icon, closing rules.
void configureApplication(QApplication &app);

// Shows the main menu centred on the desktop and runs until the program ends.
int start(ScreenRegistry &registry);

}
