#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace tetrasec::quiz {

// One of the moves after a right answer: hide or show a screen by name.
struct Move {
    enum class Op { Hide, Show };
    Op op;
    const char *screen;

    static constexpr Move hide(const char *s) { return {Op::Hide, s}; }
    static constexpr Move show(const char *s) { return {Op::Show, s}; }

    // Moves are equal when they name the same screen, wherever its name is stored.
    friend bool operator==(const Move &a, const Move &b)
    {
        return a.op == b.op && QString::fromUtf8(a.screen) == QString::fromUtf8(b.screen);
    }
};

// The texts for a right and a wrong answer.
struct MessagePair {
    const char *right;
    const char *wrong;
};

inline constexpr MessagePair kPlainPair{"Вы ответили правильно", "Вы ответили не правильно"};
inline constexpr MessagePair kExclaimedPair{"Вы ответили правильно!", "Вы ответили не правильно!"};

// The answer key of one question screen.
struct AnswerKey {
    const char *rightOption;  // var1 .. var4
    MessagePair messages;
    std::span<const Move> moves;
};

// The four options of every question screen, in the order they are tested.
inline constexpr const char *kOptions[] = {"var1", "var2", "var3", "var4"};

// What the answer check does, in order: show a message (and wait for it to be
// dismissed), or make a move.
struct Action {
    enum class Kind { Message, Move };
    Kind kind;
    QString message;  // Kind::Message
    Move move{};      // Kind::Move

    friend bool operator==(const Action &, const Action &) = default;
};

// The text form of an option's value as the choice is recorded, and back;
// the empty text (nothing chosen yet) reads back as no value at all.
QString choiceText(bool value);
std::optional<bool> readChoice(const QString &vybor);

// The answer check: the right option is tested first, for the right text, then
// before each move; then each wrong option once, for the wrong text. A test holds
// when the option's value (selected or not) equals the recorded choice. With no
// choice recorded yet the check does nothing.
std::vector<Action> checkAnswer(const AnswerKey &key, const QString &selectedOption, const QString &vybor);

}
