/*
 * Checks breakLines(), which splits text into lines using a measuring function handed to it, and
 * CentredCaption, which draws a wrapped, centred caption and keeps its layout between paints. Line
 * breaking is measured by simple arithmetic, so the expected lines do not depend on a font.
 * Drawing is checked by painting two equal faces, one with CentredCaption and one with
 * QPainter::drawText(), and comparing the images. Each test takes its rows from the slot of the
 * same name ending in _data.
 */
#include "shell/look.h"
#include "shell/textlayout.h"

#include <QPainter>
#include <QTest>

#include <functional>

using tetrasec::shell::breakLines;
using tetrasec::shell::CentredCaption;
using tetrasec::shell::FontDef;
using tetrasec::shell::makeFont;

namespace {

// Family and weight match the font built in captionLaidOutAgainWhenItChanges(), so between the two
// paints there the font can differ in size alone.
const FontDef kCaptionFont{"a_Rewinder", 9, 700};

// A button face with a caption drawn on it.
QImage face(const QSize &size, const QFont &font, const std::function<void(QPainter &)> &draw)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill two equal drawings could compare as
    // different.
    img.fill(QColor(0xFF, 0x80, 0x80));
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    draw(p);
    return img;
}

QImage byDrawText(const QSize &size, const QFont &font, const QRect &area, const QString &text)
{
    return face(size, font, [&](QPainter &p) { p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text); });
}

}

class TstTextLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tetrasec::shell::registerFonts(); }
    void breaks_data();
    void breaks();
    void breaksAsAWordByWordScan_data();
    void breaksAsAWordByWordScan();
    void captionPlacedAsDrawText_data();
    void captionPlacedAsDrawText();
    void captionLaidOutAgainWhenItChanges_data();
    void captionLaidOutAgainWhenItChanges();
};

// clang-format off
void TstTextLayout::breaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");

    // One unit of width per character.
    QTest::newRow("fits") << "ab cd" << 10 << QStringList{"ab cd"};
    // "ab cd" measures exactly 5 and fits; with " ef" it would be 8.
    QTest::newRow("wrap at space") << "ab cd ef" << 5 << QStringList{"ab cd", "ef"};
    QTest::newRow("double spaces kept") << "ab  cd" << 10 << QStringList{"ab  cd"};
    // Both spaces go at the wrap: they neither end the first line nor start the second.
    QTest::newRow("spaces at a wrap dropped") << "abc  def" << 4 << QStringList{"abc", "def"};
    QTest::newRow("crlf") << "ab\r\ncd" << 10 << QStringList{"ab", "cd"};
    QTest::newRow("empty line between") << "ab\r\n\r\ncd" << 10 << QStringList{"ab", "", "cd"};
    // The space before a written line break stays, as only a wrap drops spaces.
    QTest::newRow("trailing break gives empty last line") << "ab \r\n" << 10 << QStringList{"ab ", ""};
    // Six characters against a width of 3, yet no wrap: no word follows the spaces, so they stay
    // on the line and it runs over.
    QTest::newRow("trailing spaces kept") << QString::fromUtf8("ТЕСТ  ") << 3 << QStringList{QString::fromUtf8("ТЕСТ  ")};
    QTest::newRow("long word not split") << "abcdefgh ij" << 4 << QStringList{"abcdefgh", "ij"};
    QTest::newRow("leading spaces of a paragraph kept") << "  ab" << 10 << QStringList{"  ab"};
    // The limit is inclusive: 6 against 6 stays on one line, and the 7 of the next row wraps.
    QTest::newRow("exact fit") << "abc de" << 6 << QStringList{"abc de"};
    QTest::newRow("one over") << "abc def" << 6 << QStringList{"abc", "def"};
    QTest::newRow("lone lf") << "a\nb" << 10 << QStringList{"a", "b"};
}
// clang-format on

void TstTextLayout::breaks()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const auto advance = [](const QString &s) { return int(s.size()); };
    QCOMPARE(breakLines(text, width, advance), lines);
}

// The lines a word-by-word scan gives: each word goes on the line while the
// line with it still fits.
QStringList scanned(const QString &para, int width, const tetrasec::shell::AdvanceFn &advance)
{
    QStringList out;
    QString line;
    // Splitting at single spaces would turn a double space into an empty word, so the text scanned
    // here must have single spaces.
    const QStringList words = para.split(u' ');
    for (const QString &word : words) {
        // The whole joined line is measured, not its parts. A word too wide by itself still goes
        // on an empty line, so no empty line comes out ahead of it.
        if (line.isEmpty() || advance(line + u' ' + word) <= width) {
            line = line.isEmpty() ? word : line + u' ' + word;
        } else {
            out << line;
            line = word;
        }
    }
    return out << line;
}

// clang-format off
void TstTextLayout::breaksAsAWordByWordScan_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("joint");
    // A line measures 10 a character plus `joint` once: the sum of its words'
    // own widths says too little (joint < 0) or too much (joint > 0) about it.
    for (int width : {35, 60, 95, 140, 400})
        for (int joint : {-45, -10, 0, 10, 45})
            QTest::addRow("width %d, joint %d", width, joint) << width << joint;
}
// clang-format on

void TstTextLayout::breaksAsAWordByWordScan()
{
    QFETCH(int, width);
    QFETCH(int, joint);
    const QString text = QStringLiteral("a bb ccc dddd e ff ggg hhhh iiiii j kk lll mmmm");
    // With joint -10, "a bb" measures 30, while "a", the space and "bb" measured apart give 0 + 0
    // + 10 = 10. Breaking by such sums alone would put too much on a line. With joint -45, words
    // of up to four characters even measure below zero.
    const auto advance = [joint](const QString &s) { return 10 * int(s.size()) + joint; };
    QCOMPARE(breakLines(text, width, advance), scanned(text, width, advance));
}

// clang-format off
void TstTextLayout::captionPlacedAsDrawText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("area");
    QTest::newRow("one line") << QString::fromUtf8("Выход") << QSize(123, 27);
    QTest::newRow("two lines") << QString::fromUtf8("Назад (Главное меню)") << QSize(90, 43);
    QTest::newRow("three lines") << QString::fromUtf8("Вперед (Перейти к 1ому шагу построения сечения)")
                                 << QSize(147, 43);
    // An odd width can leave half a pixel when a line is centred; it must be rounded the way
    // drawText() rounds it.
    QTest::newRow("odd width and height") << QString::fromUtf8("Главное меню") << QSize(77, 30);
    QTest::newRow("lines past the bottom: clipped, cut short")
        << QString::fromUtf8("один два три четыре пять шесть") << QSize(40, 20);
    QTest::newRow("a word wider than the face") << QString::fromUtf8("переопределение") << QSize(30, 27);
    QTest::newRow("line break") << QString::fromUtf8("верх\r\nниз") << QSize(100, 40);
}
// clang-format on

// Every paint, the first and those from the kept layout (also moved by the
// pressed face's offset), puts the caption where drawText() puts it.
void TstTextLayout::captionPlacedAsDrawText()
{
    QFETCH(QString, caption);
    QFETCH(QSize, area);
    const QFont font = makeFont(kCaptionFont);
    // The face is larger than the caption's area on every side, so text drawn outside the area, or
    // clipped differently, shows up in the comparison.
    const QSize size = area + QSize(8, 8);
    CentredCaption kept;
    // The first paint makes the layout. The next two have the same area size, moved by one pixel
    // and back, so the kept lines must follow the rectangle's position.
    for (const QPoint at : {QPoint(3, 3), QPoint(4, 4), QPoint(3, 3)}) {
        const QRect r(at, area);
        QCOMPARE(face(size, font, [&](QPainter &p) { kept.draw(p, r, caption); }), byDrawText(size, font, r, caption));
    }
}

// clang-format off
void TstTextLayout::captionLaidOutAgainWhenItChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<QSize>("area");
    // Each row differs from the first paint, 9 points in an area of 90 by 43, in the one input it
    // is named after.
    QTest::newRow("text") << QString::fromUtf8("Главное меню и ещё") << 9 << QSize(90, 43);
    QTest::newRow("font") << QString::fromUtf8("Назад (Главное меню)") << 12 << QSize(90, 43);
    QTest::newRow("width") << QString::fromUtf8("Назад (Главное меню)") << 9 << QSize(150, 43);
    QTest::newRow("height") << QString::fromUtf8("Назад (Главное меню)") << 9 << QSize(90, 12);
}
// clang-format on

// A caption drawn once, then with one input changed, shows the new caption.
void TstTextLayout::captionLaidOutAgainWhenItChanges()
{
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(QSize, area);
    const QSize size(160, 60);
    CentredCaption kept;
    const QString before = QString::fromUtf8("Назад (Главное меню)");
    // The image is dropped; this paint is there to leave a layout in kept, which the second paint
    // must not reuse.
    face(size, makeFont(kCaptionFont), [&](QPainter &p) { kept.draw(p, QRect(3, 3, 90, 43), before); });
    // The cast is needed because an int variable in braces does not convert to a floating-point
    // member: that is a narrowing error.
    const QFont font = makeFont({"a_Rewinder", double(points), 700});
    const QRect r(QPoint(3, 3), area);
    QCOMPARE(face(size, font, [&](QPainter &p) { kept.draw(p, r, text); }), byDrawText(size, font, r, text));
}

QTEST_MAIN(TstTextLayout)
#include "tst_textlayout.moc"
