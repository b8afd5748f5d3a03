#pragma once

#include <QIcon>
#include <QImage>

// The built-in pictures, each drawn in code on first use.
namespace tetrasec::resources {

QImage exitPicture();       // 90 x 90, the main menu's exit button
QImage testSheetPicture();  // 101 x 127, the main menu's test links
QImage taskFigure();        // 222 x 233, the worked example's tetrahedron
QImage question1Figure();   // 450 x 233, the figures of the first test
QImage question2Figure();
QImage question3Figure();
QImage question4Figure();
QImage question5Figure();  // 528 x 233
QImage question6Figure();  // 191 x 186
QImage question7Figure();  // 206 x 215
QImage step2Figure();      // 222 x 233, the worked example's step 2
QImage step3Figure();      // 394 x 233, steps 3 to 5
QImage step4Figure();
QImage step5Figure();
QImage programIconImage();  // 32 x 32 with transparency
QIcon programIcon();

}
