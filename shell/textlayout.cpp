#include "shell/textlayout.h"

#include <QRegularExpression>

namespace tetrasec::shell {

namespace {

void wrapParagraph(const QString &para, int width, const AdvanceFn &advance, QStringList &out)
{
    QString line;
    bool lineHasWord = false;
    qsizetype i = 0;
    const qsizetype n = para.size();
    while (i < n) {
        const qsizetype spacesStart = i;
        while (i < n && para.at(i) == QLatin1Char(' '))
            ++i;
        const QString spaces = para.mid(spacesStart, i - spacesStart);
        const qsizetype wordStart = i;
        while (i < n && para.at(i) != QLatin1Char(' '))
            ++i;
        const QString word = para.mid(wordStart, i - wordStart);

        if (word.isEmpty()) {  // trailing spaces
            line += spaces;
            break;
        }
        if (!lineHasWord) {
            line += spaces + word;
            lineHasWord = true;
        } else if (advance(line + spaces + word) <= width) {
            line += spaces + word;
        } else {
            out << line;
            line = word;
        }
    }
    out << line;
}

}

QStringList breakLines(const QString &text, int width, const AdvanceFn &advance)
{
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    const QStringList paragraphs = text.split(kBreak);
    // A text that ends with a break ends with an empty line.
    for (const QString &para : paragraphs)
        wrapParagraph(para, width, advance, lines);
    return lines;
}

}
