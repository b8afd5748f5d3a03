#include "shell/start.h"

#include "resources/pictures.h"
#include "shell/look.h"
#include "shell/screennames.h"
#include "shell/version.h"

#ifdef TETRASEC_HAVE_XCB
#include "shell/x11.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#endif

namespace tetrasec::shell {

#ifdef TETRASEC_HAVE_XCB
namespace {

// The value of Qt's command-line option "-name value" (or "--name value"); the last one wins.
const char *qtOption(int argc, char **argv, std::string_view name)
{
    const char *value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg.starts_with('-') && arg.substr(1) == name)
            value = argv[++i];
    }
    return value;
}

// The platform the user chose with -platform or QT_QPA_PLATFORM, if any.
std::string_view chosenPlatform(int argc, char **argv)
{
    if (const char *option = qtOption(argc, argv, "platform"))
        return option;
    if (const char *env = std::getenv("QT_QPA_PLATFORM"))
        return env;
    return {};
}

// Whether Qt will take the xcb platform with nothing to fall back on (a list,
// "xcb;offscreen", has fallbacks of its own).
bool usesXcbOnly(int argc, char **argv)
{
    const std::string_view chosen = chosenPlatform(argc, argv);
    return chosen == "xcb" || chosen.starts_with("xcb:");
}

}
#endif

void takeX11UnlessChosen([[maybe_unused]] int argc, [[maybe_unused]] char **argv)
{
#ifdef TETRASEC_HAVE_XCB
    if (chosenPlatform(argc, argv).empty())
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

bool displayReachable([[maybe_unused]] int argc, [[maybe_unused]] char **argv)
{
#ifdef TETRASEC_HAVE_XCB
    if (!usesXcbOnly(argc, argv))
        return true;
    const char *option = qtOption(argc, argv, "display");
    xcb_connection_t *connection = xcb_connect(option, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable) {
        std::string which;
        if (option)
            which = std::string("-display \"") + option + '"';
        else if (const char *display = std::getenv("DISPLAY"))
            which = std::string("DISPLAY=\"") + display + '"';
        else
            which = "DISPLAY is not set";
        std::fprintf(stderr, "tetrasec: cannot open the display (%s)\n", which.c_str());
    }
    return reachable;
#else
    return true;
#endif
}

namespace {

// Hands what the windows asked of the display to the server now, not when the
// event loop next runs.
void sendPendingRequests()
{
#ifdef TETRASEC_HAVE_XCB
    if (xcb_connection_t *c = x11::appConnection())
        xcb_flush(c);
#endif
}

}

void configureApplication()
{
    QApplication::setApplicationName(QStringLiteral("tetrasec"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionShown));
    QGuiApplication::setDesktopFileName(QStringLiteral("tetrasec"));
    QApplication::setWindowIcon(resources::programIcon());
    // Closing a window hides it, and the screen keeps its state; Qt ends the
    // program with the last visible window.
}

int start(ScreenRegistry &registry)
{
    // Building the menu needs no font files; painting it does. Reading them
    // takes the font library's start, so it is done while the window manager
    // maps the window, before the first paint.
    registry.show(QString::fromLatin1(screens::kMainMenu));
    sendPendingRequests();
    registerFonts();
    return QApplication::exec();
}

}
