#pragma once

#include "quiz/question.h"

#include <span>

namespace tetrasec::quiz {

// The seven screens of the first test and the six of the second.
std::span<const Question> test1Questions();
std::span<const Question> test2Questions();

}
