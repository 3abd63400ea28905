#include "gamedata/GameFile.h"

#include "platform/Errors.h"

#include <algorithm>

namespace gamedata {

namespace {

using platform::TSeekOrigin;

std::string failureReason(const TFileStreamEX &file)
{
    return file.LastError() != 0 ? platform::SystemErrorText(file.LastError()) : "The transfer ended early";
}

[[noreturn]] void raiseReadError(const TFileStreamEX &file)
{
    throw platform::EReadError(file.FullPath(), failureReason(file));
}

[[noreturn]] void raiseWriteError(const TFileStreamEX &file)
{
    throw platform::EWriteError(file.FullPath(), failureReason(file));
}

void seekOrRaise(TFileStreamEX &file, std::int64_t offset, void (*raise)(const TFileStreamEX &))
{
    if (file.Seek(offset, TSeekOrigin::soBeginning) != offset)
        raise(file);
}

// The saved game's FirstRecordOffset, or nothing when it is negative or the file is
// too short to hold it.
std::optional<std::int64_t> readFirstRecordOffset(TFileStreamEX &file)
{
    if (file.Size() < FirstRecordOffsetPosition + 4)
        return std::nullopt;
    seekOrRaise(file, FirstRecordOffsetPosition, raiseReadError);
    std::int32_t value = 0;
    if (file.ReadInt32(value) != 4)
        raiseReadError(file);
    if (value < 0)
        return std::nullopt;
    return value;
}

struct Located {
    int Index;
    std::int64_t Offset;
};

// The editor counts a record as present when it starts before the end of the file; the
// renamer counts a name as present when it starts at the end of the file at the latest.
enum class Presence { Record, Name };

// Where each present record or name lies.
std::vector<Located> presentFields(TFileStreamEX &file, std::uint8_t kind, Presence rule)
{
    const int within = rule == Presence::Record ? 0 : HeroName.Offset;
    if (kind == fkCharacter)
        return {{0, within}};
    std::vector<Located> present;
    const std::optional<std::int64_t> first = readFirstRecordOffset(file);
    if (!first)
        return present;
    const std::int64_t size = file.Size();
    for (int i = 0; i < SlotCount; ++i) {
        const std::int64_t offset = *first + std::int64_t{i} * RecordSize + within;
        if (rule == Presence::Record ? offset < size : offset <= size)
            present.push_back({i, offset});
    }
    return present;
}

// Reads up to `count` bytes at `offset` into `buffer` (already zeroed); fewer bytes
// than the file holds there is a read error.
void readAt(TFileStreamEX &file, std::int64_t offset, std::uint8_t *buffer, int count)
{
    const std::int64_t available = std::clamp<std::int64_t>(file.Size() - offset, 0, count);
    seekOrRaise(file, offset, raiseReadError);
    if (file.ReadData(buffer, count, false) < available)
        raiseReadError(file);
}

void writeAt(TFileStreamEX &file, std::int64_t offset, const std::uint8_t *bytes, int count)
{
    seekOrRaise(file, offset, raiseWriteError);
    if (file.WriteData(const_cast<std::uint8_t *>(bytes), count, false) != count)
        raiseWriteError(file);
}

void flushOrRaise(TFileStreamEX &file)
{
    if (!file.FlushToDisk())
        raiseWriteError(file);
}

} // namespace

std::uint8_t GameFileKind(const std::string &path)
{
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (extension == ".CHR")
        return fkCharacter;
    if (extension == ".GAM")
        return fkSavedGame;
    return fkNone;
}

std::optional<GameFile> OpenGameFile(const std::string &path)
{
    const std::uint8_t kind = GameFileKind(path);
    if (kind == fkNone)
        return std::nullopt;
    return GameFile{std::make_unique<TFileStreamEX>(path, platform::fmOpenReadWrite, false), kind};
}

std::vector<std::string> ReadCharacterSlots(TFileStreamEX &file, std::uint8_t kind, SlotArray &slots)
{
    std::vector<std::string> listNames;
    for (const Located &record : presentFields(file, kind, Presence::Record)) {
        CharacterRecord &slot = slots[static_cast<std::size_t>(record.Index)];
        slot.fill(0);
        readAt(file, record.Offset, slot.data(), RecordSize);
        listNames.emplace_back(reinterpret_cast<const char *>(slot.data()) + ListName.Offset, ListName.Size);
    }
    return listNames;
}

void WriteCharacterSlots(TFileStreamEX &file, std::uint8_t kind, const SlotArray &slots)
{
    for (const Located &record : presentFields(file, kind, Presence::Record))
        writeAt(file, record.Offset, slots[static_cast<std::size_t>(record.Index)].data(), RecordSize);
    flushOrRaise(file);
}

std::vector<std::string> ReadPartyNames(TFileStreamEX &file, std::uint8_t kind)
{
    std::vector<std::string> names(kind == fkCharacter ? 1 : SlotCount);
    for (const Located &name : presentFields(file, kind, Presence::Name)) {
        NameField field{};
        readAt(file, name.Offset, field.data(), NameFieldSize);
        const auto end = std::find(field.begin(), field.end(), 0);
        names[static_cast<std::size_t>(name.Index)].assign(field.begin(), end);
    }
    return names;
}

void WritePartyNames(TFileStreamEX &file, std::uint8_t kind, const std::function<NameField(int)> &MakeNameField)
{
    const std::vector<Located> present = presentFields(file, kind, Presence::Name);
    std::vector<NameField> fields;
    for (const Located &name : present)
        fields.push_back(MakeNameField(name.Index));
    for (std::size_t i = 0; i < present.size(); ++i) {
        seekOrRaise(file, present[i].Offset, raiseWriteError);
        if (file.WriteFixedString(fields[i].data(), NameFieldSize - 1) != NameFieldSize)
            raiseWriteError(file);
    }
    flushOrRaise(file);
}

} // namespace gamedata
