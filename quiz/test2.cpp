#include "quiz/questions.h"

#include "resources/pictures.h"

namespace tetrasec::quiz {

namespace {

constexpr const char *kCaption = "Вопросы верно-неверно";

constexpr Move kFormavopros1Moves[] = {Move::hide("formavopros1"), Move::show("formavopros2")};
constexpr Move kFormavopros2Moves[] = {Move::hide("formavopros2"), Move::show("formavopros3")};
constexpr Move kFormavopros3Moves[] = {Move::hide("formavopros3"), Move::show("formavopros4")};
constexpr Move kFormavopros4Moves[] = {Move::hide("formavopros4"), Move::show("formavopros5")};
constexpr Move kFormavopros5Moves[] = {Move::hide("formavopros5"), Move::show("formavopros6")};
constexpr Move kFormavopros6Moves[] = {Move::hide("formavopros6"), Move::show("glavnoemenu"), Move::hide("zadacha1"), Move::show("zadacha1")};

// Window frames only, until the questions themselves are in.
const Question kQuestions[] = {
    {{.name = "formavopros1", .caption = kCaption, .icon = resources::programIcon},
     {"var3", "3ье", kExclaimedPair, kFormavopros1Moves}},
    {{.name = "formavopros2", .caption = kCaption, .icon = resources::programIcon},
     {"var1", "1ое", kExclaimedPair, kFormavopros2Moves}},
    {{.name = "formavopros3", .caption = kCaption, .icon = resources::programIcon},
     {"var1", "1ое", kExclaimedPair, kFormavopros3Moves}},
    {{.name = "formavopros4", .caption = kCaption, .icon = resources::programIcon},
     {"var2", "2ое", kExclaimedPair, kFormavopros4Moves}},
    {{.name = "formavopros5", .caption = kCaption, .icon = resources::programIcon},
     {"var2", "2ое", kExclaimedPair, kFormavopros5Moves}},
    {{.name = "formavopros6", .caption = kCaption, .icon = resources::programIcon},
     {"var3", "3ье", kExclaimedPair, kFormavopros6Moves}},
};

}

std::span<const Question> test2Questions()
{
    return kQuestions;
}

}
