#pragma once

#include "shell/screendef.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

// How definitions turn into fonts, colours and pointers on this platform.
namespace tetrasec::shell {

// The family that stands in for a face the definitions name.
QString substituteFamily(const QString &face);

// Makes the program's built-in fonts known to Qt, once; makeFont calls it, so
// every font it returns can use them.
void registerFonts();

// Sizes in points become pixel sizes at 96 dpi, so the layout never drifts with
// the display's dpi.
int pointsToPixels(double points);
QFont makeFont(const FontDef &def);

QColor resolveColour(const Colour &colour);

QCursor makeCursor(Pointer pointer);

}
