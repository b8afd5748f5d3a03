/*
 * Offers the main menu's definition, which lasts as long as the program.
 */
#pragma once

#include "shell/screendef.h"

namespace tetrasec::shell {

const ScreenDef &mainMenuScreen();

}
