#pragma once

// The names of the twenty screens, the keys of the registry. Definitions,
// moves and handlers all name screens through these.
namespace tetrasec::shell::screens {

inline constexpr const char *kMainMenu = "glavnoemenu";
inline constexpr const char *kTask = "zadacha1";
inline constexpr const char *kSteps[] = {"zad1shag1", "zad1shag2", "zad1shag3", "zad1shag4", "zad1shag5"};
inline constexpr const char *kTest1[] = {"formavoprosa1", "formavoprosa2", "formavoprosa3", "formavoprosa4",
                                         "formavoprosa5", "formavoprosa6", "formavoprosa7"};
inline constexpr const char *kTest2[] = {"formavopros1", "formavopros2", "formavopros3",
                                         "formavopros4", "formavopros5", "formavopros6"};

}
