/*
 * Turns the text of a field code or a number into a typed value, and writes one character's edit
 * into its record. StoreEdit puts the checks that can refuse a name ahead of every write, so a
 * refused name leaves the record as it was. It relies on each code in the edit being one that
 * FieldOfCode accepts, because it uses the result without testing it.
 */
#include "gamesmith/commands/CharacterEdit.h"

#include "gamesmith/commands/Usage.h"
#include "platform/AsciiCase.h"

#include <cstdio>

#include <charconv>

namespace gamesmith {

using namespace gamedata;

std::optional<Field> FieldOfCode(const std::string &code)
{
    // Three characters is the least a code can have: a name of two and the digit.
    if (code.size() < 3 || (code.back() != '1' && code.back() != '2'))
        return std::nullopt;
    const bool first = code.back() == '1';
    // For "vi2" the name becomes "VI" and `first` is false, so the loop below gives the second
    // field of that attribute.
    const std::string name = platform::AsciiUpper(code.substr(0, code.size() - 1));
    if (name == "LP")
        return first ? LP1 : LP2;
    if (name == "AP")
        return first ? AP1 : AP2;
    for (int k = 0; k < AttributeCount; ++k)
        if (name == AttributeCodes[k])
            return first ? AttributeFirst(k) : AttributeSecond(k);
    return std::nullopt;
}

std::vector<platform::Phrase> StoreEdit(const CharacterEdit &edit, CharacterRecord &record, const NameCodec &names)
{
    std::optional<NameField> name;
    // The cast to unsigned char lets UTF-8 through: where char is signed, bytes from 0x80 up are
    // negative and would count as below 0x20.
    if (edit.Name && *edit.Name != names.ToText(GetHeroName(record))) {
        // A control character in a new name (the one the file holds is no edit) is refused:
        // shown raw it could drive a terminal.
        for (const char c : *edit.Name)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                throw EUsage(SMITH_PHRASE("Messages", "The name holds a control character (%1)").Arg(code));
            }
        name = names.ToField(*edit.Name); // refused before anything changes
    }
    std::vector<platform::Phrase> told;
    // Values are stored in the order given, so of two for the same code the later one stays.
    for (const ValueEdit &value : edit.Values) {
        const Field field = *FieldOfCode(value.Code);
        const std::uint32_t stored = FittedValue(field, value.Value);
        if (stored != value.Value)
            told.push_back(
                SMITH_PHRASE("Messages", "%1: %2 does not fit the field (0 to %3); %4 is saved, as the window saves it")
                    .Arg(value.Code)
                    .Arg(value.Value)
                    .Arg(FittedValue(field, 0xFFFFFFFFu))
                    .Arg(stored));
        SetValue(record, field, value.Value);
    }
    if (name)
        SetHeroName(record, *name);
    if (edit.Portrait)
        std::copy(edit.Portrait->begin(), edit.Portrait->end(), record.begin() + Portrait.Offset);
    return told;
}

std::optional<std::uint32_t> ReadNumber(const std::string &text)
{
    const bool hexadecimal = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char *begin = text.data() + (hexadecimal ? 2 : 0);
    const char *end = text.data() + text.size();
    std::uint32_t value = 0;
    // from_chars skips no spaces and takes no sign for an unsigned type, so " 5" and "-1" fail;
    // "12a" stops before the end, and 4294967296 is out of range.
    const auto [stop, error] = std::from_chars(begin, end, value, hexadecimal ? 16 : 10);
    if (begin == end || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace gamesmith
