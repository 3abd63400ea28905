#include "gamedata/GameContent.h"

#include <algorithm>
#include <cstring>

namespace gamedata {

namespace {

// The record codes in the order of the attributes.
constexpr const char *AttributeCodes[AttributeCount] = {"CR", "WD", "CH", "DX", "AG", "IN", "ST",
                                                        "SN", "AC", "CL", "AV", "NE", "CU", "VI"};

std::optional<std::int32_t> firstRecordOffsetOf(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() < FirstRecordOffsetPosition + 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k)
        value |= std::uint32_t{bytes[FirstRecordOffsetPosition + static_cast<std::size_t>(k)]} << (8 * k);
    return static_cast<std::int32_t>(value);
}

CharacterRecord recordAt(const std::vector<std::uint8_t> &bytes, std::size_t offset)
{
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

// The fields of a character that differ, by their codes.
std::vector<std::string> differingFields(const CharacterRecord &a, const CharacterRecord &b)
{
    std::vector<std::string> fields;
    if (fieldDiffers(a, b, HeroName) || fieldDiffers(a, b, ListName))
        fields.emplace_back("name");
    for (int k = 0; k < AttributeCount; ++k)
        if (fieldDiffers(a, b, {Attributes.Offset + 3 * k, 3}))
            fields.emplace_back(AttributeCodes[k]);
    if (fieldDiffers(a, b, LP1) || fieldDiffers(a, b, LP2))
        fields.emplace_back("LP");
    if (fieldDiffers(a, b, AP1) || fieldDiffers(a, b, AP2))
        fields.emplace_back("AP");
    if (fieldDiffers(a, b, Portrait))
        fields.emplace_back("portrait");
    // The bytes of the record no field above covers.
    const Field rest[] = {{HeroName.Offset + HeroName.Size, Attributes.Offset - HeroName.Offset - HeroName.Size},
                          {AP2.Offset + AP2.Size, Portrait.Offset - AP2.Offset - AP2.Size}};
    if (std::any_of(std::begin(rest), std::end(rest), [&](Field field) { return fieldDiffers(a, b, field); }))
        fields.emplace_back("other bytes");
    return fields;
}

// The bytes of the file with every present record's bytes set to zero.
std::vector<std::uint8_t> outsideRecords(const GameContent &content)
{
    std::vector<std::uint8_t> bytes = content.Bytes;
    const std::size_t first = content.Kind == fkCharacter ? 0 : static_cast<std::size_t>(content.FirstRecordOffset.value_or(0));
    for (std::size_t i = 0; i < content.Slots.size(); ++i) {
        if (!content.Slots[i])
            continue;
        const std::size_t at = std::min(first + i * RecordSize, bytes.size());
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                  bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at + RecordSize, bytes.size())), 0);
    }
    return bytes;
}

std::string joined(const std::vector<std::string> &parts)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

} // namespace

GameContent ReadGameContent(TFileKind kind, std::vector<std::uint8_t> bytes)
{
    GameContent content;
    content.Kind = kind;
    content.Slots.assign(kind == fkCharacter ? 1 : SlotCount, std::nullopt);
    if (kind == fkCharacter) {
        content.Slots[0] = recordAt(bytes, 0);
    } else if (kind == fkSavedGame) {
        content.FirstRecordOffset = firstRecordOffsetOf(bytes);
        const std::int64_t first = content.FirstRecordOffset.value_or(0);
        for (int i = 0; content.FirstRecordOffset && first >= 4 && i < SlotCount; ++i) {
            const std::int64_t offset = first + static_cast<std::int64_t>(i) * RecordSize;
            if (offset < static_cast<std::int64_t>(bytes.size()))
                content.Slots[static_cast<std::size_t>(i)] = recordAt(bytes, static_cast<std::size_t>(offset));
        }
    }
    content.Bytes = std::move(bytes);
    return content;
}

std::string RefusalToRestore(const GameContent &copy, const GameContent &file)
{
    if (copy.Kind != file.Kind)
        return "another kind of file";
    if (copy.Bytes.empty())
        return "it is empty";
    if (copy.Kind == fkSavedGame && copy.FirstRecordOffset != file.FirstRecordOffset)
        return "its records lie elsewhere (another layout)";
    return {};
}

std::vector<std::string> DescribeDifferences(const GameContent &from, const GameContent &to, const NameCodec &names)
{
    std::vector<std::string> lines;
    if (from.Bytes == to.Bytes)
        return lines;
    const std::size_t slots = std::max(from.Slots.size(), to.Slots.size());
    for (std::size_t i = 0; i < slots; ++i) {
        const std::optional<CharacterRecord> a = i < from.Slots.size() ? from.Slots[i] : std::nullopt;
        const std::optional<CharacterRecord> b = i < to.Slots.size() ? to.Slots[i] : std::nullopt;
        if (!a && !b)
            continue;
        const std::string who = "Slot " + std::to_string(i + 1) + ", " + names.ToText(GetHeroName(b ? *b : *a));
        if (!a || !b)
            lines.push_back(who + ": " + (a ? "absent" : "present") + " in the copy");
        else if (const std::vector<std::string> fields = differingFields(*a, *b); !fields.empty())
            lines.push_back(who + ": " + joined(fields));
    }
    if (outsideRecords(from) != outsideRecords(to))
        lines.emplace_back("other bytes");
    return lines;
}

} // namespace gamedata
