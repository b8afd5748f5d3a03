#pragma once

#include "shell/registry.h"

#include <QString>

#include <functional>

namespace tetrasec::quiz {

// How a message reaches the user; tests put their own in its place.
using MessageFn = std::function<void(QWidget *parent, const QString &text)>;

// The recorded choice of a question screen instance (empty until an option is chosen).
QString vybor(const shell::Screen &screen);

// The option of the screen that is selected now, or an empty name.
QString selectedOption(const shell::Screen &screen);

// The handlers of the question screens: record the choice, check the answer.
shell::Hooks hooks(MessageFn message);

}
