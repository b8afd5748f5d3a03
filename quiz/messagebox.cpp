#include "quiz/messagebox.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace tetrasec::quiz {

void showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kMessageCaption), text, QMessageBox::NoButton, parent);
    // A plain text button: the style's standard OK would look up an icon in the
    // desktop's theme.
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    // OK is also the escape button: Esc, Enter and the close box all dismiss it.
    box.setEscapeButton(ok);
    box.setDefaultButton(ok);
    // Without an icon the box still keeps an indent column before the text (a
    // spacer and the gap after it); close it so the text starts at the margin.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        for (int i = 0; i < grid->count(); ++i)
            if (QSpacerItem *indent = grid->itemAt(i)->spacerItem())
                indent->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->setHorizontalSpacing(0);
    }
    box.exec();
    // The window below takes the keyboard again, with its focus where it was;
    // without a window manager nobody else would give it back.
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
}

}
