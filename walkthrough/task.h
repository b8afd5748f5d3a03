#pragma once

#include "shell/screendef.h"

namespace tetrasec::walkthrough {

// The faces that the task screen and the step screens share.
inline constexpr shell::FontDef kButtonFont{"a_Rewinder", 9, 700, 204};
inline constexpr shell::FontDef kTextFont{"a_AvanteTitlerCpsUpC", 8.25, 700, 204};

const shell::ScreenDef &taskScreen();

}
