#pragma once

#include "shell/registry.h"

namespace tetrasec::app {

// All twenty screens and the hooks of the subsystems, for the registry.
shell::Catalogue catalogue();

}
