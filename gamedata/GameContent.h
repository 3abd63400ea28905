#pragma once
// A game file's content read from its bytes, as the windows see it: a backup copy shown
// beside the file it was taken of, and what differs between them, by character and field.
#include "gamedata/CharacterRecord.h"
#include "gamedata/GameFileName.h"
#include "gamedata/NameCodec.h"
#include "platform/Phrase.h"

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
platform::Phrase RefusalToRestore(const GameContent &copy, const GameContent &file);

// One field of a character that differs: its name ("name", an attribute's code, "LP", "AP",
// "portrait", "other bytes", "length") and what it holds in each file ("12 13" for an
// attribute's two values, a name in quotes, what differs of the portrait and the other
// bytes in From alone, "1200 of 1754 bytes" of a record the file's end cuts).
struct FieldChange {
    std::string Field;
    std::string From;
    std::string To;
};

// A character that differs: present in only one of the two files, or in both with Fields.
struct CharacterChange {
    std::size_t Slot; // counted from 0
    std::string Name; // as the name field shows it, from the second file when it has the slot
    bool InFrom = false;
    bool InTo = false;
    std::vector<FieldChange> Fields;
};

struct ContentChanges {
    std::vector<CharacterChange> Characters;
    bool OtherBytes = false; // bytes outside the records differ, place by place
    bool Any() const { return OtherBytes || !Characters.empty(); }
};

// What differs from `from` to `to`, by character and field.
ContentChanges CompareContents(const GameContent &from, const GameContent &to, const NameCodec &names);

// `changes` in words, one line per character that differs ("Slot 2, ВСЕВОЛОД: name, CR,
// LP, portrait"), then "other bytes" when bytes outside the records do; nothing when there
// are none.
std::vector<platform::Phrase> DescribeDifferences(const ContentChanges &changes);

} // namespace gamedata
