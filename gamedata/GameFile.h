#pragma once
// Opening a character file (*.CHR) or saved game (*.GAM) and moving its records and
// names between the file and memory, in place.
//
// A saved game holds up to SlotCount records from its FirstRecordOffset. Record i
// counts as present for the editor when its offset is below the file's size, name i
// for the renamer when the name's offset is not above it. A negative offset, or a
// saved game too short to hold it, has no record and no name. Reads raise EReadError
// when the system delivers fewer bytes than the file holds; writes check every seek
// and every write, flush to disk, and raise EWriteError on the first failure.
#include "foundation/FileStreamEX.h"
#include "gamedata/CharacterRecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

enum : std::uint8_t { fkNone = 0, fkCharacter = 1, fkSavedGame = 2 };

struct GameFile {
    std::unique_ptr<TFileStreamEX> File;
    std::uint8_t Kind;
};

// 1 for ".CHR", 2 for ".GAM" (without regard to case), 0 for any other extension.
std::uint8_t GameFileKind(const std::string &path);

// Opens the file exclusively for reading and writing; nothing for another extension.
// A file that cannot be opened raises EFOpenError.
std::optional<GameFile> OpenGameFile(const std::string &path);

// Reads every present record into its slot (bytes past the end of the file are zero)
// and returns the ListName of each, in slot order. Absent slots keep what they held.
std::vector<std::string> ReadCharacterSlots(TFileStreamEX &file, std::uint8_t kind, SlotArray &slots);

// Writes every present slot whole at its offset.
void WriteCharacterSlots(TFileStreamEX &file, std::uint8_t kind, const SlotArray &slots);

// The name of each record, in the game's encoding, read within its 16-byte field up to
// its first zero byte: one for a character file, seven for a saved game (absent: empty).
std::vector<std::string> ReadPartyNames(TFileStreamEX &file, std::uint8_t kind);

// Writes the field that MakeNameField gives for every present name. All fields are
// made, in ascending order, before the first is written, so a refused name leaves
// the file untouched.
void WritePartyNames(TFileStreamEX &file, std::uint8_t kind, const std::function<NameField(int)> &MakeNameField);

} // namespace gamedata
