/*
 * Builds the text a person reads on the command line for a file's characters, for the differences
 * between two files and for backup copies. Fixed wording passes through localizedText, while names
 * and paths pass through visible() before they are joined to the output. Each function returns one
 * string that ends in a newline and prints nothing itself.
 */
#include "gamesmith/commands/ContentText.h"

#include "catalogue/Localized.h"

#include <cstdio>

namespace gamesmith {

using namespace gamedata;

namespace {

// `text` with every control byte written as \xNN: a name read from a game file never reaches
// the terminal as a control sequence, nor breaks a line.
std::string visible(const std::string &text)
{
    std::string shown;
    for (const char c : text) {
        // Made unsigned first: where char is signed, a UTF-8 byte such as 0xC3 would be negative
        // and count as below 0x20. Bytes from 0x80 up pass unchanged, while 0x1B becomes the four
        // characters \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// "CR  13  13", aligned for the largest values.
std::string values(const char *code, const CharacterRecord &record, Field first, Field second)
{
    // One-byte fields get three columns, enough for 255, and wider ones five. These are minimum
    // widths: a longer number is printed whole and pushes the line out of alignment.
    char text[32];
    std::snprintf(text, sizeof text, first.Size == 1 ? "%s %3u %3u" : "%s %5u %5u", code, GetValue(record, first),
                  GetValue(record, second));
    return text;
}

std::string characterText(std::size_t slot, const CharacterRecord &record, const NameCodec &names)
{
    std::string out = catalogue::localizedText(SMITH_PHRASE("Messages", "Slot %1: %2 (list name %3)")
                                                   .Arg(static_cast<std::int64_t>(slot + 1))
                                                   .Arg(visible(names.ToText(GetHeroName(record))))
                                                   .Arg(visible(names.ToText(GetListName(record))))) +
                      "\n";
    // Seven attributes go on a line: k = 0 and 7 start one with the smaller indent, k = 6 and 13
    // end one. Only a multiple of seven closes the last line, so another AttributeCount would put
    // LP on the same line as the last attributes.
    for (int k = 0; k < AttributeCount; ++k) {
        out += (k % 7 == 0 ? "  " : "   ") + values(AttributeCodes[k], record, AttributeFirst(k), AttributeSecond(k));
        if (k % 7 == 6)
            out += '\n';
    }
    return out + "  " + values("LP", record, LP1, LP2) + "   " + values("AP", record, AP1, AP2) + "\n";
}

} // namespace

std::string ContentText(const std::string &name, const GameContent &content, const NameCodec &names)
{
    platform::Phrase kind =
        content.Kind == fkCharacter ? SMITH_PHRASE("Messages", "character file")
        : content.FirstRecordOffset
            ? SMITH_PHRASE("Messages", "saved game, first record at byte %1").Arg(*content.FirstRecordOffset)
            : SMITH_PHRASE("Messages", "saved game, too short to say where its records lie");
    // Collected before the heading is built, because the heading states how many there are.
    std::string characters;
    int count = 0;
    for (std::size_t i = 0; i < content.Slots.size(); ++i)
        if (content.Slots[i]) {
            characters += characterText(i, *content.Slots[i], names);
            ++count;
        }
    platform::Phrase heading = count == 1 ? SMITH_PHRASE("Messages", "%1: %2, 1 character")
                                          : SMITH_PHRASE("Messages", "%1: %2, %3 characters");
    return catalogue::localizedText(heading.Arg(visible(name)).Arg(std::move(kind)).Arg(count)) + "\n" + characters;
}

std::string ChangesText(const ContentChanges &changes, const std::string &fromName, const std::string &toName)
{
    using catalogue::localizedText;
    if (!changes.Any())
        return localizedText(SMITH_PHRASE("Messages", "No differences.")) + "\n";
    std::string out;
    for (const CharacterChange &change : changes.Characters) {
        const auto slot = static_cast<std::int64_t>(change.Slot + 1);
        // The character is missing on one side, so there are no field pairs to show; the line
        // names the file that does have it.
        if (!change.InFrom || !change.InTo) {
            out += localizedText(SMITH_PHRASE("Messages", "Slot %1, %2: only in %3")
                                     .Arg(slot)
                                     .Arg(visible(change.Name))
                                     .Arg(visible(change.InFrom ? fromName : toName))) +
                   "\n";
            continue;
        }
        out += localizedText(SMITH_PHRASE("Messages", "Slot %1, %2:").Arg(slot).Arg(visible(change.Name))) + "\n";
        // With an empty To the arrow is left out and From stands alone after the field's name.
        for (const FieldChange &field : change.Fields)
            out += "  " + field.Field + ": " + visible(field.From) +
                   (field.To.empty() ? "" : " -> " + visible(field.To)) + "\n";
    }
    if (changes.OtherBytes)
        out += localizedText(SMITH_PHRASE("Messages", "Other bytes differ.")) + "\n";
    return out;
}

std::string CopiesText(const std::vector<session::GameFileSession::Copy> &copies)
{
    using catalogue::localizedText;
    if (copies.empty())
        return localizedText(SMITH_PHRASE("Messages", "No backup copies.")) + "\n";
    std::string out;
    for (const session::GameFileSession::Copy &copy : copies) {
        out += visible(localizedText(copy.Label())) + "  " + visible(copy.path) + "\n";
        const std::vector<platform::Phrase> differences = DescribeDifferences(copy.changes);
        // The refusal replaces only the "same as the file" line. The loop below runs either way,
        // so a copy that cannot be restored still lists its differences.
        if (!copy.refusal.Empty())
            out += "  " + localizedText(SMITH_PHRASE("Messages", "cannot be restored: %1").Arg(copy.refusal)) + "\n";
        else if (differences.empty())
            out += "  " + localizedText(SMITH_PHRASE("Messages", "the same as the file")) + "\n";
        for (const platform::Phrase &line : differences)
            out += "  " + visible(localizedText(line)) + "\n";
    }
    return out;
}

} // namespace gamesmith
