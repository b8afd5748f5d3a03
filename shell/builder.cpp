/*
 * Turns a screen definition into a window with its child widgets. The window itself is set up
 * first, then the frames are made, then the other controls, because a child finds its parent and
 * its inherited font by the frame's name. Each control is made by kind, placed, given font,
 * pointer and stacking, bound to the click signal and registered with the screen. The focus order
 * comes last, since it looks the widgets up by name among those registered.
 */
#include "shell/builder.h"

#include "shell/controls.h"
#include "shell/look.h"

#include <algorithm>
#include <vector>

namespace tetrasec::shell {

namespace {

QRect pixelRect(const ControlDef &c)
{
    return {twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width), twipsToPixels(c.height)};
}

QString text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

QImage picture(const ControlDef &c)
{
    return c.picture ? c.picture() : QImage();
}

bool takesFocus(ControlKind kind)
{
    // A tab index on any other kind has no effect, because buildScreen asks here before it puts a
    // control into the focus chain.
    return kind == ControlKind::CommandButton || kind == ControlKind::OptionButton || kind == ControlKind::PictureBox;
}

// Labels and images are drawn on their container; the rest are windows of their own.
bool isWindowless(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Image;
}

QWidget *makeWidget(const ControlDef &c, QWidget *parent)
{
    // Only command buttons and picture boxes replace an unset background with the button face. The
    // other kinds pass theirs on as it is, and resolveColour answers Role::None with the palette's
    // window colour.
    switch (c.kind) {
    case ControlKind::CommandButton:
        return new CommandButton(text(c.caption), resolveColour(c.back.isSet() ? c.back : kButtonFace), picture(c),
                                 parent);
    case ControlKind::OptionButton:
        return new OptionButton(text(c.caption), resolveColour(c.back), parent);
    case ControlKind::Label:
        return new TextLabel(text(c.caption), resolveColour(c.back), c.border == Border::Single, parent);
    case ControlKind::Frame:
        return new GroupFrame(text(c.caption), resolveColour(c.back), parent);
    case ControlKind::Image:
        return new ImageView(picture(c), parent);
    case ControlKind::PictureBox:
        return new PictureBox(picture(c), resolveColour(c.back.isSet() ? c.back : kButtonFace), parent);
    }
    return nullptr;
}

void bindClick(Screen *screen, QWidget *widget, const ControlDef &c)
{
    if (c.onClick.kind == Handler::Kind::None)
        return;
    // The slot keeps this pointer and no copy, so the definition must stay in place for as long as
    // the screen can report clicks.
    const ControlDef *def = &c;
    auto report = [screen, def] { emit screen->controlClicked(screen, def); };
    // The order of the tests matters: an OptionButton is also a QAbstractButton and would lose its
    // check in the last branch. An ImageView is a label and brings its own clicked signal.
    if (auto *image = qobject_cast<ImageView *>(widget)) {
        QObject::connect(image, &ImageView::clicked, screen, report);
    } else if (auto *option = qobject_cast<OptionButton *>(widget)) {
        // An option reports a click when the user makes it the selected one.
        QObject::connect(option, &QAbstractButton::clicked, screen, [option, report] {
            // Qt emits clicked for user action but not for setChecked, so an option that code
            // selects reports nothing.
            if (option->isChecked())
                report();
        });
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, screen, report);
    }
}

}

std::unique_ptr<Screen> buildScreen(const ScreenDef &def)
{
    auto screen = std::make_unique<Screen>(def);
    Screen *s = screen.get();

    s->setWindowTitle(text(def.caption));
    if (def.icon)
        s->setWindowIcon(def.icon());
    s->resize(twipsToPixels(def.clientWidth), twipsToPixels(def.clientHeight));
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, resolveColour(def.back));
    s->setPalette(pal);
    s->setAutoFillBackground(true);
    s->setFont(makeFont(def.font));
    if (def.pointer != Pointer::Default)
        s->setCursor(makeCursor(def.pointer));

    QHash<QString, QWidget *> containers;
    QHash<QString, FontDef> containerFonts;
    // Only frames already made are found here; any other name gives the screen itself. A frame
    // inside a frame must therefore come after the outer one in the definition.
    auto containerOf = [&](const ControlDef &c) -> QWidget * {
        return c.container ? containers.value(QString::fromLatin1(c.container), s) : s;
    };
    // The nearest font wins: the control's own, then its frame's, then the screen's, then the
    // default.
    auto fontOf = [&](const ControlDef &c) {
        if (c.font.isSet())
            return c.font;
        if (c.container) {
            const FontDef inherited = containerFonts.value(QString::fromLatin1(c.container));
            if (inherited.isSet())
                return inherited;
        }
        return def.font.isSet() ? def.font : kDefaultFont;
    };

    // Group boxes first, so that the controls they hold have their parent.
    std::vector<const ControlDef *> ordered;
    for (const ControlDef &c : def.controls)
        if (c.kind == ControlKind::Frame)
            ordered.push_back(&c);
    for (const ControlDef &c : def.controls)
        if (c.kind != ControlKind::Frame)
            ordered.push_back(&c);

    for (const ControlDef *c : ordered) {
        QWidget *w = makeWidget(*c, containerOf(*c));
        w->setObjectName(QString::fromLatin1(c->name));
        w->setGeometry(pixelRect(*c));
        const FontDef font = fontOf(*c);
        w->setFont(makeFont(font));
        // A widget without a cursor shows its parent's. Windowed controls get the arrow so that
        // the screen's pointer stops at their edge, while labels and images let their container's
        // pointer show through.
        if (c->pointer != Pointer::Default)
            w->setCursor(makeCursor(c->pointer));
        else if (!isWindowless(c->kind))
            w->setCursor(makeCursor(Pointer::Arrow));
        // Each call goes beneath all siblings made so far, so of two overlapping labels the one
        // defined first ends up on top.
        if (isWindowless(c->kind))
            w->lower();  // beneath any windowed control that overlaps it
        // The resolved font is stored, so a frame that inherited its font hands it on to its own
        // controls.
        if (c->kind == ControlKind::Frame) {
            containers.insert(QString::fromLatin1(c->name), w);
            containerFonts.insert(QString::fromLatin1(c->name), font);
        }
        bindClick(s, w, *c);
        s->addControl(*c, w);
    }

    // Focus order by TabIndex over the controls that can take the focus.
    std::vector<const ControlDef *> tabbed;
    for (const ControlDef &c : def.controls)
        if (c.tabIndex >= 0 && takesFocus(c.kind))
            tabbed.push_back(&c);
    // Controls with equal indices keep their order in the definition: indices 2, 0, 2 give the
    // second control, then the first, then the third.
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](const ControlDef *a, const ControlDef *b) { return a->tabIndex < b->tabIndex; });
    QWidget *previous = nullptr;
    for (const ControlDef *c : tabbed) {
        QWidget *w = s->control(QString::fromLatin1(c->name));
        // Each call links one pair, so the pairs must run in ascending order: for A, B, C first A
        // to B, then B to C.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    if (!tabbed.empty()) {
        QWidget *first = s->control(QString::fromLatin1(tabbed.front()->name));
        s->setFirstFocus(first);
        // The window is still hidden, so Qt keeps this request and gives the focus once the window
        // becomes active.
        first->setFocus(Qt::OtherFocusReason);
    }
    return screen;
}

}
