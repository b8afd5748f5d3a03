#pragma once

#include "quiz/answerkey.h"
#include "shell/screendef.h"

namespace tetrasec::quiz {

// A question screen and its answer key, kept in one row so they cannot drift apart.
struct Question {
    shell::ScreenDef screen;
    AnswerKey key;
};

}
