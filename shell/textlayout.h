#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tetrasec::shell {

using AdvanceFn = std::function<int(const QString &)>;

// Breaks a label text into the lines it shows: at every "\r\n" (a lone "\n" or
// "\r" also counts), and at a space where the next word would pass `width`.
// Runs of spaces inside a line stay as they are; the spaces at a wrap are
// dropped. A word wider than `width` is never split: it is cut off when drawn.
QStringList breakLines(const QString &text, int width, const AdvanceFn &advance);

}
