#pragma once

#include <QString>

class QWidget;

namespace tetrasec::quiz {

inline constexpr const char *kMessageCaption = "Тетрасек";

// A modal message window over `parent`: the text, one OK button, no icon, the
// caption "Тетрасек". Returns when it is dismissed in any way.
void showMessage(QWidget *parent, const QString &text);

}
