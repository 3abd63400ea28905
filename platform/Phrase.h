#pragma once
// A text for people as a value: an English pattern with places %1 to %9 and what goes in
// them, each a text given as it is (a path, a name, a number, the system's own words) or a
// message of its own. Text() is the English; a program with a catalogue of translations
// renders it in its language with Text(catalogue), which looks up each message's pattern
// in its context, so that every language orders its own words around the arguments.
//
// Patterns are written with SMITH_PHRASE(context, pattern), which lupdate reads as
// QT_TRANSLATE_NOOP: every pattern the programs say is in the translators' catalogue.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#define SMITH_PHRASE(context, pattern) ::platform::Phrase(context, pattern)

namespace platform {

class Phrase {
public:
    Phrase() = default;
    // `context` is a literal that outlives the message.
    Phrase(const char *context, std::string pattern) : m_context(context), m_pattern(std::move(pattern)) {}
    // A text shown as it is in every language: a path, a name, the system's own words.
    static Phrase Given(std::string text);

    // The next place's argument.
    Phrase &Arg(Phrase part);
    Phrase &Arg(std::string text);
    Phrase &Arg(std::int64_t number);

    bool Empty() const { return m_pattern.empty() && m_arguments.empty(); }

    // The translation of a pattern in its context, or the pattern itself when it has none.
    using Catalogue = std::function<std::string(const char *context, const std::string &pattern)>;
    std::string Text() const;
    std::string Text(const Catalogue &catalogue) const;

private:
    const char *m_context = nullptr; // none: the pattern is given text
    std::string m_pattern;
    std::vector<Phrase> m_arguments;
};

// The catalogue context of the messages of the file layers and the command line.
inline constexpr const char *MessagesContext = "Messages";

} // namespace platform
