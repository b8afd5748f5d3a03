#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QRect;

namespace tetrasec::shell {

using AdvanceFn = std::function<int(const QString &)>;

// Breaks a label text into the lines it shows: at every "\r\n" (a lone "\n" or
// "\r" also counts), and at a space where the next word would pass `width`.
// Runs of spaces inside a line stay as they are; the spaces at a wrap are
// dropped. A word wider than `width` is never split: it is cut off when drawn.
QStringList breakLines(const QString &text, int width, const AdvanceFn &advance);

// How far a piece of text reaches along its line: its pen advance, or its ink
// where a glyph reaches past the advance.
int lineReach(const QFontMetrics &fm, const QString &s);

// A label's lines, broken by lineReach(), kept for one text, font and width and
// worked out again only when one of them differs.
class LabelLines {
public:
    const QStringList &lines(const QString &text, const QFont &font, int width);

private:
    bool m_valid = false;
    QString m_text;
    QFont m_font;
    int m_width = 0;
    QStringList m_lines;
};

// A caption wrapped at spaces and centred as a block in a rectangle, placed
// line by line as QPainter::drawText(rect, Qt::AlignCenter | Qt::TextWordWrap,
// text) places it, but laid out once for its text, font and rectangle size and
// drawn from the kept layout after that.
class CentredCaption {
public:
    void draw(QPainter &painter, const QRect &area, const QString &text);

private:
    void layOut(const QString &text, const QFont &font, QPaintDevice *device, const QSizeF &size);

    std::unique_ptr<QTextLayout> m_layout;
    QString m_text;
    QFont m_font;
    QSizeF m_size;
    QSizeF m_block;  // width of the widest line, height of the lines
};

}
