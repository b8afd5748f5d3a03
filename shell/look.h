#pragma once

#include "shell/screendef.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

// How definitions turn into fonts, colours and pointers on this platform.
namespace tetrasec::shell {

// Makes the program's built-in fonts known to Qt, once, where the system lacks
// any of their faces. Whatever measures or draws text calls it first: the
// start, after the main menu's window is on its way to the display.
void registerFonts();

// The font for a definition: the face's substitute, its size in points as a
// pixel size at 96 dpi (so the layout never drifts with the display's dpi).
QFont makeFont(const FontDef &def);

QColor resolveColour(const Colour &colour);

// The colour for text of colour `text` on `background`: `text` itself where the
// two contrast by 4.5:1 or more (the ratio of their relative luminances), else
// black or white, whichever contrasts more with the background.
QColor readableText(const QColor &text, const QColor &background);

QCursor makeCursor(Pointer pointer);

}
