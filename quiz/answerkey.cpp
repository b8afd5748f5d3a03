/*
 * Turns a recorded choice and the selected option into the ordered list of messages and moves that
 * follow an answer. It only builds the list; carrying it out is left to the caller.
 */
#include "quiz/answerkey.h"

#include <QVariant>

namespace tetrasec::quiz {

QString choiceText(bool value)
{
    return QVariant(value).toString();
}

// QVariant reads "false" and "0" as false in any letter case, and other non-empty texts as true.
std::optional<bool> readChoice(const QString &vybor)
{
    if (vybor.isEmpty())
        return std::nullopt;
    return QVariant(vybor).toBool();
}

std::vector<Action> checkAnswer(const AnswerKey &key, const QString &selectedOption, const QString &vybor)
{
    std::vector<Action> actions;
    // The empty text is neither true nor false: nothing is tested, nothing happens.
    const std::optional<bool> choice = readChoice(vybor);
    if (!choice)
        return actions;
    // With choice true, var2 selected and var1 right, only var2 holds, giving one wrong message
    // and no moves.
    auto holds = [&](const char *option) {
        const bool value = selectedOption == QLatin1String(option);
        return value == *choice;
    };

    if (holds(key.rightOption))
        actions.push_back({Action::Kind::Message, QString::fromUtf8(key.messages.right)});
    for (const Move &m : key.moves)
        if (holds(key.rightOption))
            actions.push_back({Action::Kind::Move, {}, m});
    for (const char *option : kOptions) {
        if (QLatin1String(option) == QLatin1String(key.rightOption))
            continue;
        if (holds(option))
            actions.push_back({Action::Kind::Message, QString::fromUtf8(key.messages.wrong)});
    }
    return actions;
}

}
