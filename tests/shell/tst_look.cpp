/*
 * Checks how the fonts, colours and pointers named in screen definitions become Qt objects, and
 * how a text colour is replaced when it would not read on its background. No screen is built: the
 * tests call makeFont(), resolveColour(), readableText() and makeCursor() directly, mainly with
 * rows from a data table. Font results depend on registerFonts() having run, which initTestCase()
 * sees to, and the system colours expected here are those of Qt's offscreen platform.
 */
#include "shell/look.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace tetrasec::shell;

// Lets a Colour pass through the QVariant behind addColumn and QFETCH. It has to stand at global
// scope, before the first use.
Q_DECLARE_METATYPE(Colour)

class TstLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tetrasec::shell::registerFonts(); }
    void fonts_data();
    void fonts();
    void fontSizeIgnoresDpi();
    void colours_data();
    void colours();
    void readableText_data();
    void readableText();
    void pointers();
};

// clang-format off
void TstLook::fonts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");

    // The columns give what is asked for (face, points, weight), then what must come out (pixels,
    // family, style). 8.25 points x 96 / 72 = 11 pixels.
    QTest::newRow("default") << "MS Sans Serif" << 8.25 << 400 << 11 << "PT Sans" << "Regular";
    QTest::newRow("rewinder 9") << "a_Rewinder" << 9.0 << 700 << 12 << "PT Sans" << "Bold";
    QTest::newRow("rewinder 12") << "a_Rewinder" << 12.0 << 700 << 16 << "PT Sans" << "Bold";
    QTest::newRow("titler") << "a_AvanteTitlerCpsUpC" << 8.25 << 700 << 11 << "PT Sans Narrow" << "Bold";
    QTest::newRow("heading") << "a_AvanteBsNr" << 36.0 << 700 << 48 << "PT Sans Narrow" << "Bold";
    // Weight 600 stays 600 in the QFont, but the face drawn for it is the bold one, so weight and
    // style are checked apart.
    QTest::newRow("alterna") << "a_Alterna" << 12.0 << 600 << 16 << "PT Serif" << "Bold";
}
// clang-format on

void TstLook::fonts()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(int, pixels);
    QFETCH(QString, family);
    QFETCH(QString, style);

    // Kept in a named variable because FontDef is given only a pointer to the characters; a
    // temporary would be gone before makeFont() reads them.
    const QByteArray faceLatin1 = face.toLatin1();
    const QFont font = makeFont(FontDef{faceLatin1.constData(), points, weight});
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.weight(), static_cast<QFont::Weight>(weight));
    QVERIFY(!font.italic());

    // The font really drawn, and that it has the Cyrillic letters.
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.styleName(), style);
    QCOMPARE(info.pixelSize(), pixels);
    const QFontMetrics fm(font);
    // Covers the first and last letters of both cases and the number sign, so a substitute font
    // without Cyrillic would be noticed.
    for (const QChar ch : QString::fromUtf8("АБВЖЩЯабвжщя№"))
        QVERIFY2(fm.inFont(ch), qPrintable(QString(ch)));
}

void TstLook::fontSizeIgnoresDpi()
{
    // Pixel sizes keep the layout independent of the display's logical dpi.
    const QFont font = makeFont(FontDef{"a_Rewinder", 12, 700});
    // Qt returns -1 here when a font's size was set in pixels, which proves that no point size is
    // left to scale with the display.
    QCOMPARE(font.pointSize(), -1);
    QCOMPARE(font.pixelSize(), 16);
}

// clang-format off
void TstLook::colours_data()
{
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light pink") << kLightPink << QColor(255, 192, 192);
    QTest::newRow("salmon") << kSalmon << QColor(255, 128, 128);
    QTest::newRow("pale blue") << kPaleBlue << QColor(192, 192, 255);
    // The system colours as the offscreen platform gives them.
    QTest::newRow("button face") << kButtonFace << QColor(0xEF, 0xEF, 0xEF);
    QTest::newRow("button highlight") << kButtonHighlight << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("button text") << kButtonText << QColor(0, 0, 0);
    QTest::newRow("inactive border") << kInactiveBorder << QColor(0xEF, 0xEF, 0xEF);
}
// clang-format on

void TstLook::colours()
{
    QFETCH(Colour, colour);
    QFETCH(QColor, expected);
    QCOMPARE(resolveColour(colour), expected);
}

// clang-format off
void TstLook::readableText_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("expected");
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor light(0xF0, 0xF0, 0xF0);
    const QColor pink(0xFF, 0xC0, 0xC0);
    const QColor salmon(0xFF, 0x80, 0x80);
    const QColor paleBlue(0xC0, 0xC0, 0xFF);
    // The rule behind the rows: a text colour with enough contrast is kept, otherwise black or
    // white is taken, whichever stands out more from the background.
    QTest::newRow("black on light pink stays") << black << pink << black;
    QTest::newRow("black on salmon stays") << black << salmon << black;
    QTest::newRow("black on pale blue stays") << black << paleBlue << black;
    QTest::newRow("black on button face stays") << black << QColor(0xEF, 0xEF, 0xEF) << black;
    QTest::newRow("light on light pink: black") << light << pink << black;
    QTest::newRow("light on salmon: black") << light << salmon << black;
    QTest::newRow("light on pale blue: black") << light << paleBlue << black;
    QTest::newRow("light on a dark window stays") << light << QColor(0x35, 0x35, 0x35) << light;
    // The two greys reach only about 1.5:1, while white on this background gives about 12:1.
    QTest::newRow("dark grey on a dark window: white") << QColor(0x50, 0x50, 0x50) << QColor(0x35, 0x35, 0x35)
                                                        << white;
    // Mid greys, where black and white come close.
    QTest::newRow("grey on #777777: black reads better") << QColor(0x80, 0x80, 0x80) << QColor(0x77, 0x77, 0x77)
                                                          << black;
    // The background decides: on #707070 white has about 4.95:1 and black 4.24:1, whereas on
    // #777777 black leads with 4.69:1 to 4.48:1.
    QTest::newRow("grey on #707070: white reads better") << QColor(0x80, 0x80, 0x80) << QColor(0x70, 0x70, 0x70)
                                                          << white;
    // At the least contrast: #767676 on white is 4.54:1, #777777 4.48:1.
    QTest::newRow("just enough contrast stays") << QColor(0x76, 0x76, 0x76) << white << QColor(0x76, 0x76, 0x76);
    // Together with the row above this pins the limit between 4.48:1 and 4.54:1, one grey step
    // apart.
    QTest::newRow("just too little: black") << QColor(0x77, 0x77, 0x77) << white << black;
}
// clang-format on

void TstLook::readableText()
{
    QFETCH(QColor, text);
    QFETCH(QColor, back);
    QFETCH(QColor, expected);
    // Qualified in full because the test method has the same name and would hide the function.
    QCOMPARE(tetrasec::shell::readableText(text, back), expected);
}

void TstLook::pointers()
{
    QCOMPARE(makeCursor(Pointer::SizeNeSw).shape(), Qt::SizeBDiagCursor);
    QCOMPARE(makeCursor(Pointer::Arrow).shape(), Qt::ArrowCursor);
    // The icon pointer is drawn: a square outline with a smaller one inside.
    const QCursor icon = makeCursor(Pointer::Icon);
    QCOMPARE(icon.shape(), Qt::BitmapCursor);
    // Converted to one known format so that pixelIndex() gives the bit itself; in a bitmap cursor
    // a set bit is the black one.
    const QImage shape = icon.bitmap().toImage().convertToFormat(QImage::Format_Mono);
    auto black = [&](int x, int y) { return shape.pixelIndex(x, y) == 1; };
    // The outer square runs from 8 to 23 and the inner from 13 to 18, both centred on 15.5, the
    // middle of a 32 x 32 grid.
    QVERIFY(black(8, 8) && black(23, 8) && black(8, 23) && black(23, 23));  // outer corners
    QVERIFY(black(13, 13) && black(18, 18));                                // inner corners
    // (10, 15) lies between the outer edge at 8 and the inner edge at 13; (15, 15) lies within the
    // inner square.
    QVERIFY(!black(10, 15) && !black(15, 15));                              // hollow between and inside
}

QTEST_MAIN(TstLook)
#include "tst_look.moc"
