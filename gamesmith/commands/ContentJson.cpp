/*
 * Turns a game file's characters into JSON text and turns such a text back into a list of edits.
 * Writing joins strings slot by slot and skips empty slots. Reading has a fixed order:
 * QJsonDocument checks that the text is valid JSON, duplicatedKey scans the raw text for repeated
 * keys, and Reader walks the parsed object, comparing it with the loaded content. The first
 * problem raises an exception, so a caller gets the whole list of edits or none.
 */
#include "gamesmith/commands/ContentJson.h"

#include "gamesmith/commands/JsonText.h"
#include "gamesmith/commands/Usage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

namespace gamesmith {

using namespace gamedata;

namespace {

// read() compares a document's "kind" with this same text, so a change of wording here makes
// documents written before it be refused.
const char *KindText(TFileKind kind)
{
    return kind == fkCharacter ? "character file" : "saved game";
}

std::string pair(const CharacterRecord &record, Field first, Field second)
{
    std::string text = "[";
    text += std::to_string(GetValue(record, first)) + ", " + std::to_string(GetValue(record, second)) + "]";
    return text;
}

// The slot comes in counted from 0 and is written counted from 1. The text ends without a comma or
// newline, because ContentToJson puts the separators between characters.
std::string characterJson(std::size_t slot, const CharacterRecord &record, const NameCodec &names)
{
    std::string out = "    {\n";
    out += "      \"slot\": " + std::to_string(slot + 1) + ",\n";
    out += "      \"listName\": " + quoted(names.ToText(GetListName(record))) + ",\n";
    out += "      \"name\": " + quoted(names.ToText(GetHeroName(record))) + ",\n";
    out += "      \"attributes\": {";
    for (int k = 0; k < AttributeCount; ++k)
        out += std::string(k ? ", " : "") + quoted(AttributeCodes[k]) + ": " +
               pair(record, AttributeFirst(k), AttributeSecond(k));
    out += "},\n";
    out += "      \"LP\": " + pair(record, LP1, LP2) + ",\n";
    out += "      \"AP\": " + pair(record, AP1, AP2) + ",\n";
    out += "      \"portrait\": [";
    // A palette index takes at most three digits, a comma and a space, hence 5 bytes each; the 400
    // covers the line breaks and indents.
    out.reserve(out.size() + std::size_t{Portrait.Size} * 5 + 400);
    for (int i = 0; i < Portrait.Size; ++i) {
        if (i % PortraitSide == 0)
            out += "\n        ";
        // Three characters hold the longest byte value, 255. to_chars writes no terminating zero,
        // so only the part up to end.ptr is appended.
        char digits[3];
        const std::to_chars_result end =
            std::to_chars(std::begin(digits), std::end(digits), record[static_cast<std::size_t>(Portrait.Offset + i)]);
        out.append(std::begin(digits), end.ptr);
        if (i + 1 < Portrait.Size)
            out += i % PortraitSide == PortraitSide - 1 ? "," : ", ";
    }
    out += "\n      ]\n    }";
    return out;
}

using platform::Phrase;

// The key an object of `document` (a valid JSON text) gives twice, if any: QJsonDocument
// keeps one of them without a word.
std::optional<std::string> duplicatedKey(const std::string &document)
{
    // One object or array still open at the scan's position. Keys are kept per frame, so the
    // "slot" of one character does not clash with the "slot" of the next.
    struct Frame {
        bool object;
        // True while the next string would be a key: after the opening brace and after a comma of
        // the object itself. In an array it stays false.
        bool keyNext;
        std::set<std::string> keys;
    };
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const char c = document[i];
        if (c == '{' || c == '[') {
            frames.push_back({c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !frames.empty()) {
            frames.pop_back();
        } else if (c == ',' && !frames.empty()) {
            frames.back().keyNext = frames.back().object;
        } else if (c == '"') {
            // The whole string is stepped over, so braces and commas inside it never reach the
            // tests above. A backslash skips two characters, which keeps an escaped quote from
            // ending the string early.
            std::size_t end = i + 1;
            while (end < document.size() && document[end] != '"')
                end += document[end] == '\\' ? 2 : 1;
            const std::string raw = document.substr(i, end + 1 - i);
            i = end;
            if (frames.empty() || !frames.back().keyNext)
                continue;
            frames.back().keyNext = false;
            // The key as the document means it, its escapes read.
            const std::string key = QJsonDocument::fromJson(QByteArray::fromStdString("[" + raw + "]"))
                                        .array()
                                        .at(0)
                                        .toString()
                                        .toStdString();
            // In {"a":1,"a":2} the first "a" is stored, the comma sets keyNext again, and the
            // second insert fails, so "a" is returned. A key spelt with escapes counts as the same
            // key.
            if (!frames.back().keys.insert(key).second)
                return key;
        }
    }
    return std::nullopt;
}

// A document's reading, with the place of what it refuses.
class Reader {
public:
    Reader(const GameContent &content, const NameCodec &names) : m_content(content), m_names(names) {}

    // Checks go from the whole document to its parts: unknown keys, then whether it belongs to
    // this file, then the list. "file" is accepted but not compared. A missing "characters" is not
    // an array and is refused.
    std::vector<CharacterEdit> read(const QJsonObject &document)
    {
        expectKeys(document, {"file", "kind", "firstRecordOffset", "characters"},
                   SMITH_PHRASE("Messages", "the document"));
        if (document.contains("kind") && document["kind"].toString().toStdString() != KindText(m_content.Kind))
            throw ERefused(SMITH_PHRASE("Messages", "The edits are for a %1, not a %2")
                               .Arg(document["kind"].toString().toStdString())
                               .Arg(KindText(m_content.Kind)));
        if (document.contains("firstRecordOffset") && !sameFirstRecordOffset(document["firstRecordOffset"]))
            throw ERefused(SMITH_PHRASE(
                "Messages", "The edits are for a saved game whose records lie elsewhere (\"firstRecordOffset\")"));
        if (!document["characters"].isArray())
            throw EUsage(SMITH_PHRASE("Messages", "The document has no \"characters\" list"));
        std::vector<CharacterEdit> edits;
        std::set<int> given;
        for (const QJsonValue character : document["characters"].toArray()) {
            edits.push_back(readCharacter(character));
            if (!given.insert(edits.back().Slot).second)
                throw EUsage(SMITH_PHRASE("Messages", "Slot %1 is given twice").Arg(edits.back().Slot + 1));
        }
        return edits;
    }

private:
    static void expectKeys(const QJsonObject &object, const std::set<std::string> &known, const Phrase &where)
    {
        for (const QString &key : object.keys())
            if (!known.count(key.toStdString()))
                throw EUsage(SMITH_PHRASE("Messages", "Unknown key \"%1\" in %2").Arg(key.toStdString()).Arg(where));
    }

    // A null matches only content without an offset, which is how ContentToJson writes that case;
    // a number must equal the offset exactly.
    bool sameFirstRecordOffset(const QJsonValue &value) const
    {
        if (value.isNull())
            return !m_content.FirstRecordOffset;
        return m_content.FirstRecordOffset && value.isDouble() && value.toDouble() == *m_content.FirstRecordOffset;
    }

    // An empty result stands for null, and the caller decides what that means: readPair takes it
    // as no change, while readCharacter and readPortrait refuse it. `largest` must fit in 32 bits,
    // the width of the result.
    static std::optional<std::uint32_t> number(const QJsonValue &value, double largest, const Phrase &what)
    {
        if (value.isNull())
            return std::nullopt;
        // Anything but a number, a missing value included, becomes -1 and is refused. The range
        // test has to stand before the cast, since converting a double that does not fit is
        // undefined. 12.5 is cut to 12, no longer equal, and is refused; 12.0 passes.
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > largest ||
            number != static_cast<double>(static_cast<std::uint64_t>(number)))
            throw EUsage(SMITH_PHRASE("Messages", "%1 must be a whole number from 0 to %2")
                             .Arg(what)
                             .Arg(static_cast<std::int64_t>(largest)));
        return static_cast<std::uint32_t>(number);
    }

    CharacterEdit readCharacter(const QJsonValue &value)
    {
        if (!value.isObject())
            throw EUsage(SMITH_PHRASE("Messages", "Each entry of \"characters\" must be an object"));
        const QJsonObject character = value.toObject();
        const std::optional<std::uint32_t> slot = number(character["slot"], SlotCount, Phrase::Given("\"slot\""));
        // number() lets 0 through and gives null as an empty result; both are caught here, before
        // 1 is subtracted.
        if (!slot || *slot < 1)
            throw EUsage(SMITH_PHRASE("Messages", "Each character needs its \"slot\", from 1 to %1").Arg(SlotCount));
        CharacterEdit edit;
        edit.Slot = static_cast<int>(*slot) - 1;
        const Phrase where = SMITH_PHRASE("Messages", "slot %1").Arg(*slot);
        expectKeys(character, {"slot", "listName", "name", "attributes", "LP", "AP", "portrait"}, where);
        const std::size_t index = static_cast<std::size_t>(edit.Slot);
        // The size test guards the access after it. An empty slot is refused too, so edits change
        // characters but cannot add one.
        if (index >= m_content.Slots.size() || !m_content.Slots[index])
            throw ERefused(SMITH_PHRASE("Messages", "There is no character in slot %1 of the file").Arg(*slot));
        const CharacterRecord &record = *m_content.Slots[index];
        if (character.contains("listName") &&
            character["listName"].toString().toStdString() != m_names.ToText(GetListName(record)))
            throw ERefused(
                SMITH_PHRASE("Messages",
                             "The list name of %1 is not the file's (it is not edited): the edits are for another file")
                    .Arg(where));
        if (character.contains("name")) {
            if (!character["name"].isString())
                throw EUsage(SMITH_PHRASE("Messages", "The name of %1 must be a text").Arg(where));
            edit.Name = character["name"].toString().toStdString();
        }
        if (character.contains("attributes"))
            readAttributes(character["attributes"], where, edit);
        readPair(character, "LP", where, edit);
        readPair(character, "AP", where, edit);
        if (character.contains("portrait"))
            edit.Portrait = readPortrait(character["portrait"], where);
        return edit;
    }

    void readAttributes(const QJsonValue &value, const Phrase &where, CharacterEdit &edit)
    {
        if (!value.isObject())
            throw EUsage(SMITH_PHRASE("Messages", "The attributes of %1 must be an object of codes").Arg(where));
        const QJsonObject attributes = value.toObject();
        expectKeys(attributes, std::set<std::string>(std::begin(AttributeCodes), std::end(AttributeCodes)),
                   SMITH_PHRASE("Messages", "the attributes of %1").Arg(where));
        // Walks the code table and not the document, so the values are added in the table's order
        // whatever order the keys came in.
        for (const char *code : AttributeCodes)
            if (attributes.contains(code))
                readPair(attributes, code, where, edit);
    }

    // Adds up to two entries to edit.Values, named by code and position: "CR": [12, null] adds CR1
    // as 12 and nothing for CR2. Both places must be there, so [12] is refused.
    static void readPair(const QJsonObject &object, const char *code, const Phrase &where, CharacterEdit &edit)
    {
        if (!object.contains(code))
            return;
        const QJsonArray values = object[code].toArray();
        if (!object[code].isArray() || values.size() != 2)
            throw EUsage(
                SMITH_PHRASE("Messages", "%1 of %2 must be a list of two numbers").Arg(std::string(code)).Arg(where));
        for (int k = 0; k < 2; ++k) {
            const std::string name = code + std::to_string(k + 1);
            if (const std::optional<std::uint32_t> v =
                    number(values[k], 4294967295.0, SMITH_PHRASE("Messages", "%1 of %2").Arg(name).Arg(where)))
                edit.Values.push_back({name, *v});
        }
    }

    static PortraitPixels readPortrait(const QJsonValue &value, const Phrase &where)
    {
        const QJsonArray values = value.toArray();
        if (!value.isArray() || values.size() != Portrait.Size)
            throw EUsage(
                SMITH_PHRASE("Messages", "The portrait of %1 must be a list of 1024 palette indices").Arg(where));
        PortraitPixels pixels{};
        for (int i = 0; i < Portrait.Size; ++i) {
            const Phrase what = SMITH_PHRASE("Messages", "Each palette index of the portrait of %1").Arg(where);
            const std::optional<std::uint32_t> index = number(values[i], 255, what);
            // A pixel cannot be left as it was by a null, unlike a value in readPair, so null gets
            // the same message as a number out of range.
            if (!index)
                throw EUsage(SMITH_PHRASE("Messages", "%1 must be a whole number from 0 to %2").Arg(what).Arg(255));
            pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*index);
        }
        return pixels;
    }

    const GameContent &m_content;
    const NameCodec &m_names;
};

} // namespace

std::string ContentToJson(const GameContent &content, const NameCodec &names, const std::string &file)
{
    std::string out = "{\n";
    if (!file.empty())
        out += "  \"file\": " + quoted(file) + ",\n";
    out += "  \"kind\": " + quoted(KindText(content.Kind)) + ",\n";
    out += "  \"firstRecordOffset\": " +
           (content.FirstRecordOffset ? std::to_string(*content.FirstRecordOffset) : std::string("null")) + ",\n";
    out += "  \"characters\": [";
    // Picks the separator, which the index cannot do because empty slots are skipped. If it is
    // still true after the loop, no character was written and the list closes at once as [].
    bool first = true;
    for (std::size_t i = 0; i < content.Slots.size(); ++i) {
        if (!content.Slots[i])
            continue;
        out += (first ? "\n" : ",\n") + characterJson(i, *content.Slots[i], names);
        first = false;
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::vector<CharacterEdit> EditsFromJson(const std::string &document, const GameContent &content,
                                         const NameCodec &names)
{
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(document), &error);
    if (error.error != QJsonParseError::NoError)
        throw EUsage(SMITH_PHRASE("Messages", "The edits are no JSON document: %1 at byte %2")
                         .Arg(error.errorString().toStdString())
                         .Arg(static_cast<std::int64_t>(error.offset)));
    if (!json.isObject())
        throw EUsage(SMITH_PHRASE("Messages", "The edits must be a JSON object"));
    // The scan needs the raw text, as the parsed document no longer shows the repetition. It also
    // counts on valid JSON, so it must follow the parse check.
    if (const std::optional<std::string> key = duplicatedKey(document))
        throw EUsage(SMITH_PHRASE("Messages", "The key \"%1\" is given twice in one object").Arg(*key));
    return Reader(content, names).read(json.object());
}

} // namespace gamesmith
