/*
 * Writes the comparison of two files, and the list of a file's backup copies, as JSON text. Both
 * go through changesJson, which writes the differences and calls characterJson for each differing
 * character. Strings from the data pass through quoted(), so they cannot break the document.
 */
#include "gamesmith/commands/ReportJson.h"

#include "gamesmith/commands/JsonText.h"

namespace gamesmith {

namespace {

const char *boolean(bool value)
{
    return value ? "true" : "false";
}

std::string characterJson(const gamedata::CharacterChange &change)
{
    std::string out = "{\"slot\": " + std::to_string(change.Slot + 1) + ", \"name\": " + quoted(change.Name) +
                      ", \"inFirst\": " + boolean(change.InFrom) + ", \"inSecond\": " + boolean(change.InTo) +
                      ", \"fields\": [";
    for (std::size_t i = 0; i < change.Fields.size(); ++i) {
        // An empty To is written as null, so a reader can tell it from a text.
        const gamedata::FieldChange &field = change.Fields[i];
        out += std::string(i ? ", " : "") + "{\"field\": " + quoted(field.Field) + ", \"from\": " + quoted(field.From) +
               ", \"to\": " + (field.To.empty() ? std::string("null") : quoted(field.To)) + "}";
    }
    return out + "]}";
}

// `indent` is the indent of the line the object starts on. With two spaces, as CopiesToJson
// passes, characters start at four and the closing bracket at two. Without characters the list
// stays on one line as [].
std::string changesJson(const gamedata::ContentChanges &changes, const std::string &indent)
{
    std::string out = std::string("{\"same\": ") + boolean(!changes.Any()) +
                      ", \"otherBytes\": " + boolean(changes.OtherBytes) + ", \"characters\": [";
    for (std::size_t i = 0; i < changes.Characters.size(); ++i)
        out += (i ? ",\n" : "\n") + indent + "  " + characterJson(changes.Characters[i]);
    return out + (changes.Characters.empty() ? "]}" : "\n" + indent + "]}");
}

} // namespace

std::string ChangesToJson(const gamedata::ContentChanges &changes)
{
    return changesJson(changes, "") + "\n";
}

std::string CopiesToJson(const std::string &file, const std::vector<session::GameFileSession::Copy> &copies)
{
    std::string out = "{\"file\": " + quoted(file) + ", \"copies\": [";
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const session::GameFileSession::Copy &copy = copies[i];
        // An empty number or time becomes null. "restorable" and "refusal" both come from
        // copy.refusal, so exactly one case holds: true with null, or false with a reason.
        out += std::string(i ? ",\n" : "\n") +
               "  {\"number\": " + (copy.number.empty() ? std::string("null") : quoted(copy.number)) +
               ", \"madeUtc\": " + (copy.madeUtc.empty() ? std::string("null") : quoted(copy.madeUtc)) +
               ", \"path\": " + quoted(copy.path) + ", \"restorable\": " + boolean(copy.refusal.Empty()) +
               ", \"refusal\": " + (copy.refusal.Empty() ? std::string("null") : quoted(copy.refusal.Text())) +
               ", \"changes\": " + changesJson(copy.changes, "  ") + "}";
    }
    return out + (copies.empty() ? "]}\n" : "\n]}\n");
}

} // namespace gamesmith
