/*
 * Looks a screen definition up by address in both tests' tables; a copy gives null.
 */
#include "quiz/questions.h"

namespace tetrasec::quiz {

const Question *questionOf(const shell::ScreenDef &screen)
{
    for (std::span<const Question> test : {test1Questions(), test2Questions()})
        for (const Question &q : test)
            if (&q.screen == &screen)
                return &q;
    return nullptr;
}

}
