#include "shell/look.h"

#include <QApplication>
#include <QBitmap>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QResource>

#include <cmath>

namespace tetrasec::shell {

namespace {

struct Substitute {
    const char *face;
    const char *family;
};

// The one place where named faces meet fonts. The program carries the PT files
// that these choices need (shell/CMakeLists.txt lists them).
// clang-format off
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "PT Sans"},
    {"a_Rewinder", "PT Sans"},
    {"a_AvanteTitlerCpsUpC", "PT Sans Narrow"},
    {"a_AvanteBsNr", "PT Sans Narrow"},
    {"a_Alterna", "PT Serif"},
};
// clang-format on

// The family that stands in for a face the definitions name.
QString substituteFamily(const QString &face)
{
    for (const auto &s : kSubstitutes) {
        if (face == QLatin1String(s.face))
            return QString::fromLatin1(s.family);
    }
    return QString::fromLatin1(kSubstitutes[0].family);
}

int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

struct Face {
    const char *family;
    const char *style;
};

// The faces of the font files the program carries.
// clang-format off
constexpr Face kCarriedFaces[] = {
    {"PT Sans", "Regular"},
    {"PT Sans", "Bold"},
    {"PT Sans Narrow", "Bold"},
    {"PT Serif", "Bold"},
};
// clang-format on

// Where the system has every carried face, Qt draws with the system's files in
// any case, and the carried copies need not be read.
bool systemHasCarriedFaces()
{
    for (const Face &f : kCarriedFaces) {
        if (!QFontDatabase::styles(QString::fromLatin1(f.family)).contains(QString::fromLatin1(f.style)))
            return false;
    }
    return true;
}

}

void registerFonts()
{
    static const bool registered = [] {
        if (systemHasCarriedFaces())
            return false;
        // Handing Qt the stored bytes, uncompressed, saves reading a copy of each file.
        QDirIterator it(QStringLiteral(":/tetrasec/fonts"));
        while (it.hasNext())
            QFontDatabase::addApplicationFontFromData(QResource(it.next()).uncompressedData());
        return true;
    }();
    Q_UNUSED(registered);
}

QFont makeFont(const FontDef &def)
{
    const FontDef &d = def.isSet() ? def : kDefaultFont;
    QFont font;
    // One family: the program carries it. A letter it lacks still falls back
    // to fontconfig's choice.
    font.setFamily(substituteFamily(QString::fromLatin1(d.face)));
    font.setPixelSize(pointsToPixels(d.points));
    font.setWeight(static_cast<QFont::Weight>(d.weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QColor resolveColour(const Colour &colour)
{
    const QPalette pal = QApplication::palette();
    switch (colour.role) {
    case Colour::Role::Rgb:
        return QColor::fromRgb(colour.rgb);
    case Colour::Role::ButtonFace:
        return pal.color(QPalette::Active, QPalette::Button);
    case Colour::Role::ButtonHighlight:
        return pal.color(QPalette::Active, QPalette::Light);
    case Colour::Role::ButtonText:
        return pal.color(QPalette::Active, QPalette::ButtonText);
    case Colour::Role::InactiveBorder:
        // Qt has no border role; an inactive window's face is the nearest.
        return pal.color(QPalette::Inactive, QPalette::Window);
    case Colour::Role::None:
        break;
    }
    return pal.color(QPalette::Active, QPalette::Window);
}

namespace {

double relativeLuminance(const QColor &c)
{
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

}

QColor readableText(const QColor &text, const QColor &background)
{
    constexpr double kLeast = 4.5;
    if (contrast(text, background) >= kLeast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

namespace {

// The icon pointer: a small square inside a square, hot spot in the middle.
QCursor iconPointer()
{
    constexpr int size = 32;
    QBitmap shape(size, size);
    QBitmap mask(size, size);
    shape.fill(Qt::color0);
    mask.fill(Qt::color0);
    {
        QPainter ps(&shape);
        QPainter pm(&mask);
        auto square = [&](int x, int y, int w) {
            // Black outline with a white halo so it shows on any background.
            pm.setPen(Qt::color1);
            pm.drawRect(x - 1, y - 1, w + 1, w + 1);
            pm.drawRect(x, y, w - 1, w - 1);
            pm.drawRect(x + 1, y + 1, w - 3, w - 3);
            ps.setPen(Qt::color1);
            ps.drawRect(x, y, w - 1, w - 1);
        };
        square(8, 8, 16);
        square(13, 13, 6);
    }
    return QCursor(shape, mask, 15, 15);
}

}

QCursor makeCursor(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Icon:
        return iconPointer();
    case Pointer::SizeNeSw:
        return QCursor(Qt::SizeBDiagCursor);
    case Pointer::Arrow:
    case Pointer::Default:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

}
