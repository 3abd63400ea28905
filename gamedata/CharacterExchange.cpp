/*
 * Takes character records out of a game file and writes a single one as a file of its own. For
 * reading, the whole file is loaded, ReadGameContent splits it into slots, and the slots pass a
 * length check before they are offered. Nothing is kept between calls.
 */
#include "gamedata/CharacterExchange.h"

#include "gamedata/GameContent.h"
#include "platform/DurableFile.h"
#include "platform/Paths.h"
#include "platform/ReplaceFile.h"

namespace gamedata {

namespace {

// Far larger than any game file.
constexpr std::int64_t LargestGameFile = 64 * 1024 * 1024;

} // namespace

ENoCharacter::ENoCharacter(const std::string &fullPath)
    : Exception(
          SMITH_PHRASE("Messages", "\"%1\" holds no whole character record (%2 bytes)").Arg(fullPath).Arg(RecordSize))
{
}

std::vector<OfferedRecord> RecordsOffered(const std::string &path)
{
    std::vector<std::uint8_t> bytes;
    platform::FileInfo info;
    const std::string fullPath = platform::ExpandFileName(path);
    // A false result means that there is no such file, which becomes an open error here.
    if (!platform::ReadFileIfExists(path, LargestGameFile, bytes, info))
        throw platform::EFOpenError(fullPath, platform::SystemError::Of(platform::ErrorKind::NotFound).Said());
    const GameContent content = ReadGameContent(GameFileKind(path), std::move(bytes));
    const std::size_t first =
        content.Kind == fkCharacter ? 0 : static_cast<std::size_t>(content.FirstRecordOffset.value_or(0));
    std::vector<OfferedRecord> offered;
    // ReadGameContent also fills a slot whose record the file's end cuts, with zeros for the
    // missing bytes, so the length is tested again. With the first record at 100, slot 1 is
    // offered only if the file has at least 100 + 2 * 1754 = 3608 bytes.
    for (std::size_t i = 0; i < content.Slots.size(); ++i)
        if (content.Slots[i] && first + (i + 1) * RecordSize <= content.Bytes.size())
            offered.push_back({static_cast<int>(i), *content.Slots[i]});
    // A file of another kind has no filled slots and ends here too.
    if (offered.empty())
        throw ENoCharacter(fullPath);
    return offered;
}

void WriteCharacterFile(const std::string &path, const CharacterRecord &record)
{
    platform::ReplaceFileContents(path, record.data(), record.size());
}

} // namespace gamedata
