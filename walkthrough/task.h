/*
 * Gives access to the constant task screen, which walkthroughScreens() puts first.
 */
#pragma once

#include "shell/screendef.h"

namespace tetrasec::walkthrough {

const shell::ScreenDef &taskScreen();

}
