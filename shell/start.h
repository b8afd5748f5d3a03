#pragma once

#include "shell/registry.h"

#include <QApplication>

namespace tetrasec::shell {

// Both asked before the application object exists. The program places its own
// windows, which only X11 lets it do: it takes the xcb platform (on Wayland
// through XWayland) unless the user chose one with -platform or QT_QPA_PLATFORM.
void takeX11UnlessChosen(int argc, char **argv);
// When Qt will use the X display and that display cannot be opened, prints one
// line that says so and returns false. Any other platform is left to Qt.
bool displayReachable(int argc, char **argv);

// Application-wide settings: names, version, icon.
void configureApplication();

// Shows the main menu centred on the desktop and runs until the program ends.
int start(ScreenRegistry &registry);

}
