#pragma once

#include "shell/screen.h"

#include <memory>

namespace tetrasec::shell {

// Makes the hidden window of a screen and its controls from the definition.
// Clicks are reported through Screen::controlClicked; nothing else is bound.
std::unique_ptr<Screen> buildScreen(const ScreenDef &def);

}
