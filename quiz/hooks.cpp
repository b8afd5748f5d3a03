/*
 * Carries a click on a question screen to its effect: choosing an option stores a text in a record
 * owned by that screen, and the answer button passes this text, the selected option and the
 * screen's key to checkAnswer, then performs the returned actions in order.
 */
#include "quiz/hooks.h"

#include "quiz/messagebox.h"

#include <QAbstractButton>

namespace tetrasec::quiz {

namespace {

// Holds a screen's recorded choice as a member of that screen's instance: it
// lives and dies with the window and is never shared.
class ChoiceRecord : public QObject {
    Q_OBJECT
public:
    explicit ChoiceRecord(shell::Screen &screen) : QObject(&screen) { setObjectName(QStringLiteral("vybor")); }
    QString text;
};

ChoiceRecord *record(const shell::Screen &screen)
{
    // Null until recordChoice has run once on this screen; vybor turns that into an empty string.
    return screen.findChild<ChoiceRecord *>(QStringLiteral("vybor"), Qt::FindDirectChildrenOnly);
}

bool isSelected(const shell::Screen &screen, const char *option)
{
    const auto *button = qobject_cast<const QAbstractButton *>(screen.control(QString::fromLatin1(option)));
    return button && button->isChecked();
}

void check(const AnswerKey &key, shell::Screen &screen, shell::ScreenRegistry &registry, const MessageFn &message)
{
    // The list is built once before the loop, so hiding or showing a screen cannot change the
    // remaining actions.
    for (const Action &action : checkAnswer(key, selectedOption(screen), vybor(screen))) {
        if (action.kind == Action::Kind::Message) {
            message(&screen, action.message);
        } else if (action.move.op == Move::Op::Hide) {
            registry.hide(QString::fromLatin1(action.move.screen));
        } else {
            registry.show(QString::fromLatin1(action.move.screen));
        }
    }
}

}

QString vybor(const shell::Screen &screen)
{
    const ChoiceRecord *r = record(screen);
    return r ? r->text : QString();
}

QString selectedOption(const shell::Screen &screen)
{
    for (const char *option : kOptions)
        if (isSelected(screen, option))
            return QString::fromLatin1(option);
    return {};
}

void recordChoice(shell::Screen &screen, const shell::ControlDef &option)
{
    ChoiceRecord *r = record(screen);
    if (!r)
        r = new ChoiceRecord(screen);
    r->text = choiceText(isSelected(screen, option.name));
}

shell::AnswerCheck answerCheck(const AnswerKey &key, MessageFn message)
{
    if (!message)
        message = showMessage;
    // Captures the key by reference, so it must outlive the handler, while the message function is
    // copied.
    return [&key, message](shell::Screen &screen, shell::ScreenRegistry &registry) {
        check(key, screen, registry, message);
    };
}

}

#include "hooks.moc"
