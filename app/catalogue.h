#pragma once

#include "quiz/hooks.h"
#include "shell/registry.h"

namespace tetrasec::app {

// All twenty screens with the handlers of the subsystems, for the registry.
// Tests may pass their own way of showing the answer messages.
shell::Catalogue catalogue(const quiz::MessageFn &message = {});

}
