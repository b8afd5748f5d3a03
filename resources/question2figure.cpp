#include "resources/figure.h"
#include "resources/pictures.h"
#include "resources/tetrahedron.h"

namespace tetrasec::resources {

namespace {

// M on AD, in the faces ABD and ACD.
constexpr Disc kPointM{QRect(52, 72, 4, 4)};

// The letter M, upright, with the round brush, left of the dot.
constexpr QPoint kLetterStrokes[] = {
    QPoint(33, 82), QPoint(33, 65), QPoint(39, 76), QPoint(40, 76), QPoint(46, 65), QPoint(46, 82),
};
constexpr Strokes kLetters{colour::black, Pen::Round3, kLetterStrokes};

constexpr Layer kLayers[] = {Solid{&kQuestionTetrahedron}, kPointM, kLetters};

const Figure kFigure{QSize(450, 233), kLayers};

}

QImage question2Figure()
{
    return cachedImage(kFigure);
}

}
