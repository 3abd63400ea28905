/*
 * Builds messages as trees of phrases and renders them recursively. A null context marks given
 * text, which skips the catalogue; other patterns are translated first and filled in afterwards.
 */
#include "platform/Phrase.h"

namespace platform {

Phrase Phrase::Given(std::string text)
{
    Phrase given;
    given.m_pattern = std::move(text);
    return given;
}

Phrase &Phrase::Arg(Phrase part)
{
    // Arguments take places in the order of the calls: the first is %1.
    m_arguments.push_back(std::move(part));
    return *this;
}

Phrase &Phrase::Arg(std::string text)
{
    return Arg(Given(std::move(text)));
}

Phrase &Phrase::Arg(std::int64_t number)
{
    return Arg(Given(std::to_string(number)));
}

std::string Phrase::Text() const
{
    return Text([](const char *, const std::string &pattern) { return pattern; });
}

// One pass over the pattern: an argument's own text is never searched for places, so a
// path holding "%1" stays as it is.
std::string Phrase::Text(const Catalogue &catalogue) const
{
    if (m_context == nullptr)
        return m_pattern;
    const std::string pattern = catalogue(m_context, m_pattern);
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        // "%2" gives place 1; a character below '1' wraps to a huge value, which the tests below
        // reject.
        const std::size_t place = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && place < m_arguments.size()) {
            text += m_arguments[place].Text(catalogue);
            ++at;
        } else {
            // A place without an argument stays visible: "%3" with two arguments prints "%3".
            text += pattern[at];
        }
    }
    return text;
}

} // namespace platform
