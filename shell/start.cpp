#include "shell/start.h"

#include "shell/screennames.h"
#include "shell/version.h"
#include "resources/pictures.h"

namespace tetrasec::shell {

void configureApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("tetrasec"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionShown));
    QGuiApplication::setDesktopFileName(QStringLiteral("tetrasec"));
    QApplication::setWindowIcon(resources::programIcon());
    // Closing a window only hides it; the registry ends the program when none is left.
    app.setQuitOnLastWindowClosed(false);
}

int start(ScreenRegistry &registry)
{
    registry.show(QString::fromLatin1(screens::kMainMenu));
    return QApplication::exec();
}

}
