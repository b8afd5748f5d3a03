#pragma once

#include "shell/screen.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace tetrasec::shell {

class ScreenRegistry;

// The two handler kinds that belong to a subsystem above the shell.
struct Hooks {
    std::function<void(Screen &, const ControlDef &)> recordChoice;
    std::function<void(Screen &, ScreenRegistry &)> checkAnswer;
};

// All screen definitions of the program and the hooks that serve them.
struct Catalogue {
    std::vector<const ScreenDef *> screens;
    Hooks hooks;
};

// One slot per screen name; a screen is built on first use and kept until the end.
class ScreenRegistry : public QObject {
    Q_OBJECT
public:
    explicit ScreenRegistry(Catalogue catalogue, QObject *parent = nullptr);
    ~ScreenRegistry() override;

    Screen &get(const QString &name);
    void show(const QString &name);
    void hide(const QString &name);
    // Hide the screen that holds the clicked control, then show the target.
    void switchScreen(Screen &from, const QString &to);
    // Close every window and leave the event loop.
    void end();

    Screen *existing(const QString &name) const;  // nullptr while not built
    QStringList names() const;
    QList<Screen *> visibleScreens() const;

signals:
    void screenCreated(tetrasec::shell::Screen *screen);
    void ended();

private:
    struct Slot {
        const ScreenDef *def;
        std::unique_ptr<Screen> screen;
    };
    Slot *slot(const QString &name);
    const Slot *slot(const QString &name) const;
    void onClick(Screen *screen, const ControlDef *control);
    void onClosed(Screen *screen);

    std::vector<Slot> m_slots;
    Hooks m_hooks;
    bool m_ended = false;
};

}
