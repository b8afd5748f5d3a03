#pragma once

#include "shell/screendef.h"

#include <span>

namespace tetrasec::quiz {

// The thirteen question screens, Test 1 then Test 2.
std::span<const shell::ScreenDef> questionScreens();

}
