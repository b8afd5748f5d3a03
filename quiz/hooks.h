#pragma once

#include "quiz/answerkey.h"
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

// The handler of every option: records the choice in its screen's vybor.
void recordChoice(shell::Screen &screen, const shell::ControlDef &option);

// The handler of one question screen's answer button, with that screen's key.
// Messages go through `message` (the message window when none is given).
shell::AnswerCheck answerCheck(const AnswerKey &key, MessageFn message = {});

}
