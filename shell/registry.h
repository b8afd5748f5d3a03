#pragma once

#include "shell/screen.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace tetrasec::shell {

class ScreenRegistry;

// The two handler kinds that belong to a subsystem above the shell: recording
// an option's choice, and a screen's answer check (which knows its own key).
using ChoiceRecorder = std::function<void(Screen &, const ControlDef &option)>;
using AnswerCheck = std::function<void(Screen &, ScreenRegistry &)>;

// One screen of the program: its definition and, on a question screen, the
// check that its answer button runs.
struct CatalogueEntry {
    const ScreenDef *def;
    AnswerCheck checkAnswer{};
};

// All screens of the program and the choice recorder that serves their options.
struct Catalogue {
    std::vector<CatalogueEntry> screens;
    ChoiceRecorder recordChoice{};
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
    QList<Screen *> visibleScreens() const;

signals:
    void ended();

private:
    struct Slot {
        CatalogueEntry entry;
        std::unique_ptr<Screen> screen;
    };
    Slot *slot(const QString &name);
    const Slot *slot(const QString &name) const;
    void onClick(Slot &slot, const ControlDef &control);

    std::vector<Slot> m_slots;  // never resized after construction
    ChoiceRecorder m_recordChoice;
};

}
