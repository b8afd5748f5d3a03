#pragma once

#include "shell/screendef.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

// How definitions turn into fonts, colours and pointers on this platform.
namespace tetrasec::shell {

// Makes the program's built-in fonts known to Qt, once, where the system lacks
// any of their faces. makeFont calls it, so every font it returns can use them,
// except while a FontRegistrationDeferred lives: then its maker registers them
// before any text is measured or drawn.
void registerFonts();

class FontRegistrationDeferred {
public:
    FontRegistrationDeferred();
    ~FontRegistrationDeferred();
    FontRegistrationDeferred(const FontRegistrationDeferred &) = delete;
    FontRegistrationDeferred &operator=(const FontRegistrationDeferred &) = delete;
};

// The font for a definition: the face's substitute, its size in points as a
// pixel size at 96 dpi (so the layout never drifts with the display's dpi).
QFont makeFont(const FontDef &def);

QColor resolveColour(const Colour &colour);

QCursor makeCursor(Pointer pointer);

}
