#include "quiz/messagebox.h"

#include <QMessageBox>

namespace tetrasec::quiz {

void showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kMessageCaption), text, QMessageBox::Ok, parent);
    // OK is also the escape button: Esc, Enter and the close box all dismiss it.
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}
