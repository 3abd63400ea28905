/*
 * Splits a game file's bytes into character slots and finds what differs between two such
 * contents. ReadGameContent locates the records and keeps the raw bytes beside them.
 * CompareContents then goes through the slots field by field and checks the bytes outside the
 * records, and DescribeDifferences turns its result into lines. The functions share no state, but
 * the comparison relies on Slots, Bytes and FirstRecordOffset agreeing as ReadGameContent set
 * them.
 */
#include "gamedata/GameContent.h"

#include <algorithm>
#include <cstring>

namespace gamedata {

namespace {

std::optional<std::int32_t> firstRecordOffsetOf(const std::vector<std::uint8_t> &bytes)
{
    // The field takes bytes 16 to 19, so a file needs at least 20 bytes to have one.
    if (bytes.size() < FirstRecordOffsetPosition + 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k)
        value |= std::uint32_t{bytes[FirstRecordOffsetPosition + static_cast<std::size_t>(k)]} << (8 * k);
    // The bytes are joined unsigned, lowest first, and only then read as signed: four bytes of FF
    // give -1, which ReadGameContent turns down.
    return static_cast<std::int32_t>(value);
}

CharacterRecord recordAt(const std::vector<std::uint8_t> &bytes, std::size_t offset)
{
    // Starts as zeros, so a record the file cuts short is padded: 1000 bytes read from offset 0
    // leave the last 754 zero.
    CharacterRecord record{};
    if (offset < bytes.size())
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                    std::min<std::size_t>(RecordSize, bytes.size() - offset), record.begin());
    return record;
}

bool fieldDiffers(const CharacterRecord &a, const CharacterRecord &b, Field field)
{
    return !std::equal(a.begin() + field.Offset, a.begin() + field.Offset + field.Size, b.begin() + field.Offset);
}

std::size_t differingBytes(const CharacterRecord &a, const CharacterRecord &b, Field field)
{
    std::size_t count = 0;
    for (int k = field.Offset; k < field.Offset + field.Size; ++k)
        count += a[static_cast<std::size_t>(k)] != b[static_cast<std::size_t>(k)] ? 1 : 0;
    return count;
}

std::string valuePair(const CharacterRecord &record, Field first, Field second)
{
    return std::to_string(GetValue(record, first)) + " " + std::to_string(GetValue(record, second));
}

// The fields of a character that differ, by their codes.
std::vector<FieldChange> differingFields(const CharacterRecord &a, const CharacterRecord &b, const NameCodec &names)
{
    std::vector<FieldChange> fields;
    const auto quotedName = [&](const CharacterRecord &record) {
        std::string text = "\"";
        text += names.ToText(GetHeroName(record));
        text += '"';
        return text;
    };
    // A change in either name field gives one "name" entry, whose texts come from HeroName.
    if (fieldDiffers(a, b, HeroName) || fieldDiffers(a, b, ListName))
        fields.push_back({"name", quotedName(a), quotedName(b)});
    for (int k = 0; k < AttributeCount; ++k) {
        // Entry k starts at 52 + 3 * k; the last, k = 13, covers bytes 91 to 93, just before LP1.
        const Field entry{Attributes.Offset + 3 * k, 3};
        if (!fieldDiffers(a, b, entry))
            continue;
        std::string from = valuePair(a, AttributeFirst(k), AttributeSecond(k));
        std::string to = valuePair(b, AttributeFirst(k), AttributeSecond(k));
        if (from == to) { // only the byte after the two values
            from += " (third byte " + std::to_string(a[static_cast<std::size_t>(entry.Offset + 2)]) + ")";
            to += " (third byte " + std::to_string(b[static_cast<std::size_t>(entry.Offset + 2)]) + ")";
        }
        fields.push_back({AttributeCodes[k], from, to});
    }
    if (fieldDiffers(a, b, LP1) || fieldDiffers(a, b, LP2))
        fields.push_back({"LP", valuePair(a, LP1, LP2), valuePair(b, LP1, LP2)});
    if (fieldDiffers(a, b, AP1) || fieldDiffers(a, b, AP2))
        fields.push_back({"AP", valuePair(a, AP1, AP2), valuePair(b, AP1, AP2)});
    if (const std::size_t pixels = differingBytes(a, b, Portrait))
        fields.push_back({"portrait", std::to_string(pixels) + " of 1024 pixels differ", ""});
    // The bytes of the record no field above covers.
    const Field rest[] = {{HeroName.Offset + HeroName.Size, Attributes.Offset - HeroName.Offset - HeroName.Size},
                          {AP2.Offset + AP2.Size, Portrait.Offset - AP2.Offset - AP2.Size}};
    // The gaps are bytes 32 to 51 and 102 to 729. Together with the fields above they make up all
    // 1754 bytes, so a field newly compared above must be taken out of them or its change is
    // reported twice.
    std::size_t others = 0;
    for (const Field field : rest)
        others += differingBytes(a, b, field);
    if (others)
        fields.push_back(
            {"other bytes", std::to_string(others) + (others == 1 ? " byte differs" : " bytes differ"), ""});
    return fields;
}

std::size_t recordStart(const GameContent &content, std::size_t slot)
{
    // Callers ask only about filled slots. Those of a saved game exist only for an offset of 4 or
    // more, so the cast never meets a negative number.
    const std::size_t first =
        content.Kind == fkCharacter ? 0 : static_cast<std::size_t>(content.FirstRecordOffset.value_or(0));
    return first + slot * RecordSize;
}

// How many bytes of slot `slot`'s record the file holds: all of them, or fewer when the
// file ends inside it.
std::size_t heldBytes(const GameContent &content, std::size_t slot)
{
    const std::size_t at = recordStart(content, slot);
    return at >= content.Bytes.size() ? 0 : std::min<std::size_t>(RecordSize, content.Bytes.size() - at);
}

// Whether a byte outside the records of both files differs, place by place: a byte that
// only one file has differs, but a record that one file holds whole and the other cut short
// is a change of that record, not of the bytes outside.
bool bytesOutsideRecordsDiffer(const GameContent &from, const GameContent &to)
{
    const std::size_t size = std::max(from.Bytes.size(), to.Bytes.size());
    // One mark for each byte of the longer file, set where a record of either file lies.
    std::vector<bool> inRecord(size, false);
    for (const GameContent *content : {&from, &to})
        for (std::size_t i = 0; i < content->Slots.size(); ++i) {
            if (!content->Slots[i])
                continue;
            const std::size_t at = std::min(recordStart(*content, i), size);
            // The full record length is marked even where its own file ends earlier. With a record
            // at 100 and files of 1100 and 1854 bytes, bytes 1100 to 1853 count as part of that
            // record.
            std::fill(inRecord.begin() + static_cast<std::ptrdiff_t>(at),
                      inRecord.begin() + static_cast<std::ptrdiff_t>(std::min(at + RecordSize, size)), true);
        }
    for (std::size_t at = 0; at < size; ++at) {
        if (inRecord[at])
            continue;
        // The length tests come first, as they keep both indices within their vectors.
        if (at >= from.Bytes.size() || at >= to.Bytes.size() || from.Bytes[at] != to.Bytes[at])
            return true;
    }
    return false;
}

std::string heldText(std::size_t held)
{
    return std::to_string(held) + " of " + std::to_string(RecordSize) + " bytes";
}

} // namespace

GameContent ReadGameContent(TFileKind kind, std::vector<std::uint8_t> bytes)
{
    GameContent content;
    content.Kind = kind;
    // A character file has one slot, any other kind seven; for a kind that is neither they all
    // stay absent.
    content.Slots.assign(kind == fkCharacter ? 1 : SlotCount, std::nullopt);
    if (kind == fkCharacter) {
        // Filled even for an empty file, as a record of zeros.
        content.Slots[0] = recordAt(bytes, 0);
    } else if (kind == fkSavedGame) {
        content.FirstRecordOffset = firstRecordOffsetOf(bytes);
        // Kept in 64 bits, since an offset near the 32-bit limit plus six records would overflow.
        const std::int64_t first = content.FirstRecordOffset.value_or(0);
        // The lower bound of 4 agrees with LowestRecordOffset in GameFile.cpp: from 4 on, the
        // first record's HeroName starts at byte 20 or later, clear of the offset field.
        for (int i = 0; content.FirstRecordOffset && first >= 4 && i < SlotCount; ++i) {
            const std::int64_t offset = first + static_cast<std::int64_t>(i) * RecordSize;
            // A slot is present once its first byte is in the file. With the first record at 100
            // and 2000 bytes, slot 1 starts at 1854 and holds 146 bytes; slot 2 would start at
            // 3608 and is absent.
            if (offset < static_cast<std::int64_t>(bytes.size()))
                content.Slots[static_cast<std::size_t>(i)] = recordAt(bytes, static_cast<std::size_t>(offset));
        }
    }
    // Moved last, because the reads above still need the bytes.
    content.Bytes = std::move(bytes);
    return content;
}

platform::Phrase RefusalToRestore(const GameContent &copy, const GameContent &file)
{
    if (copy.Kind != file.Kind)
        return SMITH_PHRASE("Messages", "another kind of file");
    if (copy.Bytes.empty())
        return SMITH_PHRASE("Messages", "it is empty");
    // Two missing offsets compare equal, so saved games both too short for the field are not
    // refused here.
    if (copy.Kind == fkSavedGame && copy.FirstRecordOffset != file.FirstRecordOffset)
        return SMITH_PHRASE("Messages", "its records lie elsewhere (another layout)");
    return {};
}

ContentChanges CompareContents(const GameContent &from, const GameContent &to, const NameCodec &names)
{
    ContentChanges changes;
    if (from.Bytes == to.Bytes)
        return changes;
    const std::size_t slots = std::max(from.Slots.size(), to.Slots.size());
    for (std::size_t i = 0; i < slots; ++i) {
        // Slot counts differ when the kinds do (1 against 7); a slot beyond the shorter list
        // counts as absent.
        const std::optional<CharacterRecord> a = i < from.Slots.size() ? from.Slots[i] : std::nullopt;
        const std::optional<CharacterRecord> b = i < to.Slots.size() ? to.Slots[i] : std::nullopt;
        if (!a && !b)
            continue;
        // At least one record is present here, so *a is read only when it exists.
        CharacterChange change{i, names.ToText(GetHeroName(b ? *b : *a)), a.has_value(), b.has_value(), {}};
        if (a && b) {
            change.Fields = differingFields(*a, *b, names);
            const std::size_t heldFrom = heldBytes(from, i);
            const std::size_t heldTo = heldBytes(to, i);
            // Missing bytes were read as zeros, so a cut record can equal a whole one in every
            // field; only the held lengths tell them apart.
            if (heldFrom != heldTo)
                change.Fields.push_back({"length", heldText(heldFrom), heldText(heldTo)});
        }
        // A slot present on one side only is reported with no fields; one present in both needs at
        // least one difference.
        if (!a || !b || !change.Fields.empty())
            changes.Characters.push_back(std::move(change));
    }
    changes.OtherBytes = bytesOutsideRecordsDiffer(from, to);
    return changes;
}

std::vector<platform::Phrase> DescribeDifferences(const ContentChanges &changes)
{
    std::vector<platform::Phrase> lines;
    for (const CharacterChange &change : changes.Characters) {
        const auto slot = static_cast<std::int64_t>(change.Slot + 1);
        // The wording takes the second content as the copy: a slot found only in the first is
        // absent in the copy.
        if (!change.InFrom || !change.InTo) {
            lines.push_back((change.InFrom ? SMITH_PHRASE("Messages", "Slot %1, %2: absent in the copy")
                                           : SMITH_PHRASE("Messages", "Slot %1, %2: present in the copy"))
                                .Arg(slot)
                                .Arg(change.Name));
            continue;
        }
        std::string fields;
        // Only the field names are joined; the From and To values stay in the changes for the
        // caller.
        for (const FieldChange &field : change.Fields)
            fields += (fields.empty() ? "" : ", ") + field.Field;
        lines.push_back(SMITH_PHRASE("Messages", "Slot %1, %2: %3").Arg(slot).Arg(change.Name).Arg(fields));
    }
    if (changes.OtherBytes)
        lines.push_back(SMITH_PHRASE("Messages", "other bytes"));
    return lines;
}

} // namespace gamedata
