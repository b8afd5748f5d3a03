/*
 * Turns screen names into windows and clicks into actions. A name leads through slot() to a Slot,
 * whose screen get() builds and connects on first use; controlClicked then brings clicks to
 * onClick(), which ends the program, switches screens or calls a function from the catalogue.
 * Switching only hides and shows windows, so a screen keeps its state between visits.
 */
#include "shell/registry.h"

#include "shell/builder.h"
#include "shell/placement.h"

#include <QCoreApplication>

namespace tetrasec::shell {

ScreenRegistry::ScreenRegistry(Catalogue catalogue, QObject *parent)
    : QObject(parent), m_recordChoice(std::move(catalogue.recordChoice))
{
    // The slots get their final number here. Connections made in get() hold pointers to them,
    // which would dangle if the vector grew later.
    m_slots.reserve(catalogue.screens.size());
    for (CatalogueEntry &entry : catalogue.screens)
        m_slots.push_back({std::move(entry), nullptr});
}

ScreenRegistry::~ScreenRegistry() = default;

// Searches in catalogue order, so the first of two entries with the same name would win.
ScreenRegistry::Slot *ScreenRegistry::slot(const QString &name)
{
    for (Slot &s : m_slots)
        if (name == QLatin1String(s.entry.def->name))
            return &s;
    return nullptr;
}

const ScreenRegistry::Slot *ScreenRegistry::slot(const QString &name) const
{
    return const_cast<ScreenRegistry *>(this)->slot(name);
}

Screen &ScreenRegistry::get(const QString &name)
{
    Slot *s = slot(name);
    if (!s)
        qFatal("unknown screen %s", qPrintable(name));
    if (!s->screen) {
        // The window manager is asked about the frame while the screen is built.
        const ScreenDef &def = *s->entry.def;
        // Created before buildScreen(), since its constructor sends the question about the frame;
        // place() reads the answer after the build.
        CentredPlacement placement(QSize(twipsToPixels(def.clientWidth), twipsToPixels(def.clientHeight)));
        s->screen = buildScreen(def);
        Screen *screen = s->screen.get();
        connect(screen, &Screen::controlClicked, this,
                [this, s](Screen *, const ControlDef *control) { onClick(*s, *control); });
        placement.place(screen);
    }
    return *s->screen;
}

void ScreenRegistry::show(const QString &name)
{
    Screen &s = get(name);
    QWidget *focus = s.focusOnShow();
    // A minimised screen comes back as it was before (normal or maximised).
    if (s.windowState() & Qt::WindowMinimized)
        s.setWindowState(s.windowState() & ~Qt::WindowMinimized);
    s.show();
    s.raise();
    s.activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

// Goes through get(), so hiding a screen that was never shown builds it first, and an unknown name
// is fatal.
void ScreenRegistry::hide(const QString &name)
{
    get(name).hide();
}

void ScreenRegistry::switchScreen(Screen &from, const QString &to)
{
    hide(from.name());
    show(to);
}

void ScreenRegistry::end()
{
    for (Slot &s : m_slots)
        if (s.screen)
            s.screen->hide();
    // Listeners run while the screens still exist but are already hidden; exit() only tells the
    // event loop to return.
    emit ended();
    QCoreApplication::exit(0);
}

// Unlike get(), builds nothing, and an unknown name gives nullptr too.
Screen *ScreenRegistry::existing(const QString &name) const
{
    const Slot *s = slot(name);
    return s ? s->screen.get() : nullptr;
}

QList<Screen *> ScreenRegistry::visibleScreens() const
{
    QList<Screen *> out;
    for (const Slot &s : m_slots)
        if (s.screen && s.screen->isVisible())
            out << s.screen.get();
    return out;
}

void ScreenRegistry::onClick(Slot &slot, const ControlDef &control)
{
    // Never null here: the connection that leads here is made only once the slot has its screen.
    Screen &screen = *slot.screen;
    // A click that reaches a screen after it was hidden (the end included) does nothing.
    if (!screen.isVisible())
        return;
    const Handler &h = control.onClick;
    switch (h.kind) {
    case Handler::Kind::End:
        end();
        break;
    case Handler::Kind::Switch:
        switchScreen(screen, QString::fromLatin1(h.target));
        break;
    case Handler::Kind::RecordChoice:
        if (m_recordChoice)
            m_recordChoice(screen, control);
        break;
    case Handler::Kind::CheckAnswer:
        // The check receives the registry so that it can move to another screen itself; without a
        // check the click does nothing.
        if (slot.entry.checkAnswer)
            slot.entry.checkAnswer(screen, *this);
        break;
    case Handler::Kind::None:
        break;
    }
}

}
