#include "quiz/hooks.h"

#include "quiz/messagebox.h"
#include "quiz/questions.h"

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
    return screen.findChild<ChoiceRecord *>(QStringLiteral("vybor"), Qt::FindDirectChildrenOnly);
}

bool isSelected(const shell::Screen &screen, const char *option)
{
    const auto *button = qobject_cast<const QAbstractButton *>(screen.control(QString::fromLatin1(option)));
    return button && button->isChecked();
}

void recordChoice(shell::Screen &screen, const shell::ControlDef &option)
{
    ChoiceRecord *r = record(screen);
    if (!r)
        r = new ChoiceRecord(screen);
    r->text = choiceText(isSelected(screen, option.name));
}

void check(shell::Screen &screen, shell::ScreenRegistry &registry, const MessageFn &message)
{
    const Question *question = questionOf(screen.definition());
    if (!question)
        return;
    for (const Step &step : checkAnswer(question->key, selectedOption(screen), vybor(screen))) {
        if (step.kind == Step::Kind::Message) {
            message(&screen, step.message);
        } else if (step.move.op == Move::Op::Hide) {
            registry.hide(QString::fromLatin1(step.move.screen));
        } else {
            registry.show(QString::fromLatin1(step.move.screen));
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

shell::Hooks hooks(MessageFn message)
{
    if (!message)
        message = showMessage;
    shell::Hooks h;
    h.recordChoice = recordChoice;
    h.checkAnswer = [message](shell::Screen &screen, shell::ScreenRegistry &registry) {
        check(screen, registry, message);
    };
    return h;
}

}

#include "hooks.moc"
