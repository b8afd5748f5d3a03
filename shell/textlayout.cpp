#include "shell/textlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tetrasec::shell {

namespace {

// A paragraph's words, each with the run of spaces before it.
struct Piece {
    qsizetype spacesStart, wordStart, wordEnd;
};

// The lines of one paragraph. A line takes words while it still fits; its reach
// only grows with every word it takes, so the last word that fits is found by
// checking the lines around an estimate made from the words' own widths,
// instead of measuring the line again after every word.
void wrapParagraph(const QString &para, int width, const AdvanceFn &advance, QStringList &out)
{
    std::vector<Piece> pieces;
    qsizetype i = 0;
    const qsizetype n = para.size();
    while (i < n) {
        const qsizetype spacesStart = i;
        while (i < n && para.at(i) == QLatin1Char(' '))
            ++i;
        const qsizetype wordStart = i;
        while (i < n && para.at(i) != QLatin1Char(' '))
            ++i;
        if (wordStart == i)  // trailing spaces: they stay on the last line
            break;
        pieces.push_back({spacesStart, wordStart, i});
    }
    if (pieces.empty()) {
        out << para;
        return;
    }

    std::vector<int> widths;  // each word with the spaces before it
    widths.reserve(pieces.size());
    for (const Piece &p : pieces)
        widths.push_back(advance(para.mid(p.spacesStart, p.wordEnd - p.spacesStart)));

    std::size_t first = 0;
    while (first < pieces.size()) {
        // The first line keeps the spaces before its first word; a wrapped one drops them.
        const qsizetype start = first == 0 ? 0 : pieces[first].wordStart;
        const std::size_t last = pieces.size() - 1;
        auto fits = [&](std::size_t end) {
            const qsizetype stop = pieces[end].wordEnd;
            return end == first || advance(para.mid(start, stop - start)) <= width;
        };
        std::size_t end = first;
        for (int sum = widths[first]; end < last && sum + widths[end + 1] <= width; ++end)
            sum += widths[end + 1];
        if (fits(end)) {
            while (end < last && fits(end + 1))
                ++end;
        } else {
            while (!fits(end))
                --end;
        }
        QString line = para.mid(start, pieces[end].wordEnd - start);
        if (end == last)
            line += para.mid(pieces[end].wordEnd);
        out << line;
        first = end + 1;
    }
}

}

QStringList breakLines(const QString &text, int width, const AdvanceFn &advance)
{
    QStringList lines;
    // Paragraphs end at "\r\n", "\n" or "\r"; a text that ends with a break
    // ends with an empty line.
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n'))
            continue;
        wrapParagraph(text.mid(start, i - start), width, advance, lines);
        if (!end && text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    return lines;
}

int lineReach(const QFontMetrics &fm, const QString &s)
{
    return std::max(fm.horizontalAdvance(s), fm.tightBoundingRect(s).right() + 1);
}

// ---- LabelLines --------------------------------------------------------------

const QStringList &LabelLines::lines(const QString &text, const QFont &font, int width)
{
    if (!m_valid || width != m_width || text != m_text || font != m_font) {
        const QFontMetrics fm(font);
        m_lines = breakLines(text, width, [&fm](const QString &s) { return lineReach(fm, s); });
        m_text = text;
        m_font = font;
        m_width = width;
        m_valid = true;
    }
    return m_lines;
}

// ---- CentredCaption ------------------------------------------------------------

void CentredCaption::layOut(const QString &text, const QFont &font, QPaintDevice *device, const QSizeF &size)
{
    // Line breaks become line separators and other control spaces plain
    // spaces, as drawText() treats them.
    QString shown = text;
    for (QChar &c : shown) {
        if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    m_layout = std::make_unique<QTextLayout>(shown, font, device);
    m_layout->setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setAlignment(Qt::AlignLeft);  // each line is centred when drawn
    option.setTextDirection(Qt::LeftToRight);
    m_layout->setTextOption(option);

    // Lines start on whole pixels, one leading apart; those that start below
    // the bottom are not laid out.
    const qreal leading = QFontMetricsF(font, device).leading();
    qreal height = -leading;
    qreal width = 0;
    m_layout->beginLayout();
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max<qreal>(0, size.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= size.height())
            break;
    }
    m_layout->endLayout();
    m_text = text;
    m_font = font;
    m_size = size;
    m_block = QSizeF(width, height);
}

void CentredCaption::draw(QPainter &painter, const QRect &area, const QString &text)
{
    if (text.isEmpty())
        return;
    const QRectF r(area);
    if (!m_layout || text != m_text || painter.font() != m_font || r.size() != m_size)
        layOut(text, painter.font(), painter.device(), r.size());

    const qreal top = r.y() + (r.height() - m_block.height()) / 2;
    const QRectF block(r.x() + (r.width() - m_block.width()) / 2, top, m_block.width(), m_block.height());
    const bool clip = !r.contains(block);
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const qreal left = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(r.x() + left, top));
    }
    if (clip)
        painter.restore();
}

}
