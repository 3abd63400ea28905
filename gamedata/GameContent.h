#pragma once
// A game file's content read from its bytes, as the windows see it: a backup copy shown
// beside the file it was taken of, and what differs between them, by character and field.
#include "gamedata/CharacterRecord.h"
#include "gamedata/GameFileName.h"
#include "gamedata/NameCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct GameContent {
    TFileKind Kind = fkNone;
    std::optional<std::int32_t> FirstRecordOffset; // a saved game's; nothing when it has none
    // One per slot: the record as the editor reads it (past the end zero), or nothing when
    // the slot is absent.
    std::vector<std::optional<CharacterRecord>> Slots;
    std::vector<std::uint8_t> Bytes;
};

// The content of a file of `kind` that holds `bytes`.
GameContent ReadGameContent(TFileKind kind, std::vector<std::uint8_t> bytes);

// Why `copy` cannot stand in for `file` (another kind, another place of the first record,
// no bytes); empty when it can.
std::string RefusalToRestore(const GameContent &copy, const GameContent &file);

// What differs from `from` to `to`, one line per character that differs ("Slot 2,
// ВСЕВОЛОД: name, CR, LP, portrait"), then "other bytes" when bytes outside the records do;
// nothing when the two are byte for byte the same.
std::vector<std::string> DescribeDifferences(const GameContent &from, const GameContent &to, const NameCodec &names);

} // namespace gamedata
