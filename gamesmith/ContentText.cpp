/*
 * Renders the content of a game file, the differences between two contents and a list of backup
 * copies as plain text. Each public function returns the finished string and prints nothing
 * itself. ContentText formats its slots through characterText, which relies on `values` to line up
 * the numbers; the other two walk results that were computed before the call. Slots are counted
 * from 0 in the data and from 1 in the text.
 */
#include "gamesmith/ContentText.h"

#include <cstdio>

namespace gamesmith {

using namespace gamedata;

namespace {

// "CR  13  13", aligned for the largest values.
std::string values(const char *code, const CharacterRecord &record, Field first, Field second)
{
    // One-byte fields get three columns, enough for 255, and wider ones five, enough for 65535.
    // The size of `first` decides for both numbers, so a pair should share one size.
    char text[32];
    std::snprintf(text, sizeof text, first.Size == 1 ? "%s %3u %3u" : "%s %5u %5u", code, GetValue(record, first),
                  GetValue(record, second));
    return text;
}

std::string characterText(std::size_t slot, const CharacterRecord &record, const NameCodec &names)
{
    std::string out = "Slot " + std::to_string(slot + 1) + ": " + names.ToText(GetHeroName(record)) + " (list name " +
                      names.ToText(GetListName(record)) + ")\n";
    for (int k = 0; k < AttributeCount; ++k) {
        out += (k % 7 == 0 ? "  " : "   ") + values(AttributeCodes[k], record, AttributeFirst(k), AttributeSecond(k));
        // Seven attributes to a line: k = 6 ends the first and k = 7 indents the second. The LP
        // line starts on its own only if AttributeCount is a multiple of 7.
        if (k % 7 == 6)
            out += '\n';
    }
    return out + "  " + values("LP", record, LP1, LP2) + "   " + values("AP", record, AP1, AP2) + "\n";
}

} // namespace

std::string ContentText(const std::string &name, const GameContent &content, const NameCodec &names)
{
    std::string out = name + ": " + (content.Kind == fkCharacter ? "character file" : "saved game");
    if (content.Kind == fkSavedGame)
        out += content.FirstRecordOffset ? ", first record at byte " + std::to_string(*content.FirstRecordOffset)
                                         : ", too short to say where its records lie";
    // Collected apart, because the count goes into the heading in front of them.
    std::string characters;
    int count = 0;
    for (std::size_t i = 0; i < content.Slots.size(); ++i)
        if (content.Slots[i]) {
            // Passes the slot index and not the running count, so empty slots leave gaps: with
            // slots 0 and 2 filled, the text shows "Slot 1" and "Slot 3" under "2 characters".
            characters += characterText(i, *content.Slots[i], names);
            ++count;
        }
    return out + ", " + std::to_string(count) + (count == 1 ? " character\n" : " characters\n") + characters;
}

std::string ChangesText(const ContentChanges &changes, const std::string &fromName, const std::string &toName)
{
    if (!changes.Any())
        return "No differences.\n";
    std::string out;
    for (const CharacterChange &change : changes.Characters) {
        out += "Slot " + std::to_string(change.Slot + 1) + ", " + change.Name + ":";
        // A character missing on one side has nothing to compare, so the line names the side that
        // has it and the fields are skipped.
        if (!change.InFrom || !change.InTo) {
            out += " only in " + (change.InFrom ? fromName : toName) + "\n";
            continue;
        }
        out += '\n';
        // An empty To drops the arrow and leaves From to stand alone as the description.
        for (const FieldChange &field : change.Fields)
            out += "  " + field.Field + ": " + field.From + (field.To.empty() ? "" : " -> " + field.To) + "\n";
    }
    if (changes.OtherBytes)
        out += "Other bytes differ.\n";
    return out;
}

std::string CopiesText(const std::vector<session::GameFileSession::Copy> &copies)
{
    if (copies.empty())
        return "No backup copies.\n";
    std::string out;
    for (const session::GameFileSession::Copy &copy : copies) {
        out += copy.Label() + "  " + copy.path + "\n";
        const std::vector<std::string> differences = DescribeDifferences(copy.changes);
        // The refusal is asked first, so a refused copy with no differences is not reported as the
        // same as the file. Differences, if there are some, are listed in either case.
        if (!copy.refusal.empty())
            out += "  cannot be restored: " + copy.refusal + "\n";
        else if (differences.empty())
            out += "  the same as the file\n";
        for (const std::string &line : differences)
            out += "  " + line + "\n";
    }
    return out;
}

} // namespace gamesmith
