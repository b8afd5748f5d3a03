#pragma once

#include "shell/screendef.h"

#include <span>

namespace tetrasec::walkthrough {

// The task screen and its five construction steps.
std::span<const shell::ScreenDef> walkthroughScreens();

}
