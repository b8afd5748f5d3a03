#pragma once

#include <QIcon>
#include <QImage>
#include <QRgb>

#include <span>

// Screens as plain data: one ScreenDef per window, one ControlDef per control.
// Positions and sizes are in twips (15 twips = 1 pixel at 96 dpi).
namespace tetrasec::shell {

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

struct Colour {
    enum class Role { None, Rgb, ButtonFace, ButtonHighlight, ButtonText, InactiveBorder };
    Role role = Role::None;
    QRgb rgb = 0;

    static constexpr Colour fromRgb(QRgb value) { return {Role::Rgb, value}; }
    static constexpr Colour system(Role r) { return {r, 0}; }
    constexpr bool isSet() const { return role != Role::None; }
};

inline constexpr Colour kLightPink = Colour::fromRgb(0xFFFFC0C0);
inline constexpr Colour kSalmon = Colour::fromRgb(0xFFFF8080);
inline constexpr Colour kPaleBlue = Colour::fromRgb(0xFFC0C0FF);
inline constexpr Colour kButtonFace = Colour::system(Colour::Role::ButtonFace);
inline constexpr Colour kButtonHighlight = Colour::system(Colour::Role::ButtonHighlight);
inline constexpr Colour kButtonText = Colour::system(Colour::Role::ButtonText);
inline constexpr Colour kInactiveBorder = Colour::system(Colour::Role::InactiveBorder);

// A control's place in its container, in twips.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

struct FontDef {
    const char *face = nullptr;  // nullptr: take the container's font
    double points = 0;
    int weight = 400;

    constexpr bool isSet() const { return face != nullptr; }
};

inline constexpr FontDef kDefaultFont{"MS Sans Serif", 8.25, 400};
// The two faces that most controls name: group box captions and the worked
// example's buttons; options, question buttons and text labels.
inline constexpr FontDef kRewinderFont{"a_Rewinder", 9, 700};
inline constexpr FontDef kAvanteFont{"a_AvanteTitlerCpsUpC", 8.25, 700};

enum class ControlKind { CommandButton, OptionButton, Label, Frame, Image, PictureBox };
enum class Border { None, Single };
enum class Pointer { Default, Arrow, Icon, SizeNeSw };

// What a click does. Every handler of the program is one of these four.
struct Handler {
    enum class Kind { None, End, Switch, RecordChoice, CheckAnswer };
    Kind kind = Kind::None;
    const char *target = nullptr;  // Switch: the screen to show

    static constexpr Handler end() { return {Kind::End, nullptr}; }
    static constexpr Handler switchTo(const char *screen) { return {Kind::Switch, screen}; }
    static constexpr Handler recordChoice() { return {Kind::RecordChoice, nullptr}; }
    static constexpr Handler checkAnswer() { return {Kind::CheckAnswer, nullptr}; }
};

using PictureFn = QImage (*)();
using IconFn = QIcon (*)();

struct ControlDef {
    const char *name = nullptr;
    ControlKind kind = ControlKind::Label;
    const char *container = nullptr;               // nullptr: the screen itself, else a Frame's name
    int left = 0, top = 0, width = 0, height = 0;  // twips
    int tabIndex = -1;                             // -1: no place in the tab order
    const char *caption = nullptr;                 // UTF-8
    Colour back{};
    FontDef font{};
    PictureFn picture = nullptr;
    Border border = Border::None;
    Pointer pointer = Pointer::Default;
    Handler onClick{};
};

struct ScreenDef {
    const char *name = nullptr;
    const char *caption = nullptr;  // UTF-8 window title
    Colour back = kLightPink;
    IconFn icon = nullptr;
    int clientWidth = 9390, clientHeight = 6900;  // twips
    FontDef font{};                               // nullptr face: the default font
    Pointer pointer = Pointer::Default;
    std::span<const ControlDef> controls{};
};

}
