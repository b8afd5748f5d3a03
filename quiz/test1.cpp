#include "quiz/questions.h"

#include "resources/pictures.h"

namespace tetrasec::quiz {

namespace {

constexpr const char *kCaption = "Вопросы по сечениям";

constexpr Move kFormavoprosa1Moves[] = {Move::hide("formavoprosa1"), Move::show("formavoprosa2")};
constexpr Move kFormavoprosa2Moves[] = {Move::hide("formavoprosa2"), Move::show("formavoprosa3")};
constexpr Move kFormavoprosa3Moves[] = {Move::hide("formavoprosa3"), Move::show("formavoprosa4")};
constexpr Move kFormavoprosa4Moves[] = {Move::hide("formavoprosa4"), Move::show("formavoprosa5")};
constexpr Move kFormavoprosa5Moves[] = {Move::hide("formavoprosa5"), Move::show("formavoprosa6")};
constexpr Move kFormavoprosa6Moves[] = {Move::hide("formavoprosa6"), Move::show("formavoprosa7")};
constexpr Move kFormavoprosa7Moves[] = {Move::hide("formavoprosa7"), Move::show("formavopros1")};

// Window frames only, until the questions themselves are in.
const Question kQuestions[] = {
    {{.name = "formavoprosa1", .caption = kCaption, .icon = resources::programIcon},
     {"var1", "нижней", kPlainPair, kFormavoprosa1Moves}},
    {{.name = "formavoprosa2", .caption = kCaption, .icon = resources::programIcon},
     {"var4", "левой и задней", kExclaimedPair, kFormavoprosa2Moves}},
    {{.name = "formavoprosa3", .caption = kCaption, .icon = resources::programIcon},
     {"var4", "нет таких точек", kPlainPair, kFormavoprosa3Moves}},
    {{.name = "formavoprosa4", .caption = kCaption, .icon = resources::programIcon},
     {"var1", "YZ   и  A B", kPlainPair, kFormavoprosa4Moves}},
    {{.name = "formavoprosa5", .caption = kCaption, .icon = resources::programIcon},
     {"var3", "DBC", kPlainPair, kFormavoprosa5Moves}},
    {{.name = "formavoprosa6", .caption = kCaption, .icon = resources::programIcon},
     {"var2", "MN пересекает плоскость BDC", kPlainPair, kFormavoprosa6Moves}},
    {{.name = "formavoprosa7", .caption = kCaption, .icon = resources::programIcon},
     {"var4", "MND", kPlainPair, kFormavoprosa7Moves}},
};

}

std::span<const Question> test1Questions()
{
    return kQuestions;
}

}
