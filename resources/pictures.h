#pragma once

#include <QIcon>
#include <QImage>

// The built-in pictures, each drawn in code on first use.
namespace tetrasec::resources {

QImage exitPicture();        // 90 x 90, the main menu's exit button
QImage testSheetPicture();   // 101 x 127, the main menu's test links
QImage taskFigure();         // 222 x 233, the worked example's tetrahedron
QImage programIconImage();   // 32 x 32 with transparency
QIcon programIcon();

}
