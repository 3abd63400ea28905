/*
 * Builds records and whole saved games in memory from fixed formulas, so equal arguments give
 * equal bytes and a test can tell which record a byte came from. The later helpers work on real
 * files through gamedata and platform, to bring about or detect states such as a save cut short.
 */
#include "GameFixtures.h"
#include "FailingIo.h"
#include "platform/FileStream.h"

#include <algorithm>

Bytes characterRecord(int seed, const std::string &gameName)
{
    Bytes record(gamedata::RecordSize);
    // The i / 256 term keeps the pattern from repeating every 256 bytes: with seed 1, byte 0 is 17
    // and byte 256 is 18.
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i * 31 + static_cast<std::size_t>(seed) * 17 + i / 256);
    // The names go in after the pattern, which would otherwise overwrite them.
    putBytes(record, gamedata::ListName.Offset, nameField(gameName));
    putBytes(record, gamedata::HeroName.Offset, nameField(gameName));
    return record;
}

Bytes savedGame(std::int32_t firstRecordOffset, int count, std::size_t trailer)
{
    Bytes bytes(static_cast<std::size_t>(firstRecordOffset), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(0xA0 + i % 16);
    // Takes bytes 16 to 19, so `firstRecordOffset` must be at least 20; putInt32 throws on a
    // shorter buffer.
    putInt32(bytes, 16, firstRecordOffset);
    for (int i = 0; i < count; ++i) {
        const Bytes record = characterRecord(i + 1, "HERO" + std::to_string(i));
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    for (std::size_t i = 0; i < trailer; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 5));
    return bytes;
}

std::map<int, gamedata::NameField> fieldsOfNames(const gamedata::GameFile &file, const std::vector<std::string> &names)
{
    return fieldsFor(file, [&](int i) {
        gamedata::NameField field{};
        // Indexed by the slot's own number, so `names` must reach the highest present one, not
        // just hold as many entries as are present.
        const std::string &name = names[static_cast<std::size_t>(i)];
        // The copy does not clip, so a name must fit the field; the bytes after it stay zero.
        std::copy(name.begin(), name.end(), field.begin());
        return field;
    });
}

void putBytes(Bytes &bytes, std::size_t offset, const Bytes &content)
{
    std::copy(content.begin(), content.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

Bytes nameField(const std::string &gameName)
{
    Bytes field(gamedata::NameFieldSize, 0);
    std::copy_n(gameName.begin(), std::min(gameName.size(), field.size()), field.begin());
    return field;
}

void leaveUnfinishedSave(const std::string &path)
{
    std::unique_ptr<gamedata::GameFile> file = gamedata::OpenGameFile(path);
    gamedata::SlotArray slots{};
    file->ReadCharacterSlots(slots);
    // Flipping every bit changes the byte whatever its value, so each record differs from the one
    // read.
    for (gamedata::CharacterRecord &slot : slots)
        slot[60] ^= 0xFF;
    // Installed only after the file is open and its slots are read, so the budget of two records
    // is left for the save. Being declared last, it is removed before `file` is destroyed.
    FailingIo io(FailingIo::What::InPlaceWrites, 2 * gamedata::RecordSize, platform::ErrorKind::NoSpace);
    try {
        file->WriteCharacterSlots(slots);
    } catch (const platform::EWriteError &) {
        return;
    }
    throw std::logic_error("the save went through");
}

bool held(const std::string &path)
{
    try {
        platform::TFileStream probe(path, platform::fmOpenReadWrite);
    } catch (const platform::EFOpenError &) {
        // Every refused open counts as held, so the path must name a file that could otherwise be
        // opened for writing.
        return true;
    }
    return false;
}

std::string journalFolderNotice(const std::string &gamePath, const std::string &journal)
{
#ifdef _WIN32
    const std::string why =
        "it could not be read (Cannot open file \"" + journal + "\". It is a folder, not a regular file)";
#else
    const std::string why = "it is not a regular file";
#endif
    return gamedata::JournalLeftAloneText(gamePath, platform::Phrase::Given(why)).Text();
}
