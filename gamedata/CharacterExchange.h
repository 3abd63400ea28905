#pragma once
// Moving a character between game files: a record written out as a character file of its
// own, and the records a file offers to be taken in (the one of a character file, each
// whole record of a saved game). A record is taken byte for byte, the bytes no field
// names included.
#include "gamedata/CharacterRecord.h"
#include "platform/Errors.h"

#include <string>
#include <vector>

namespace gamedata {

// A file that holds no whole record of the layout.
class ENoCharacter : public platform::Exception {
public:
    explicit ENoCharacter(const std::string &fullPath);
};

struct OfferedRecord {
    int Slot; // in the file it comes from (0 for a character file)
    CharacterRecord Record;
};

// The whole records the game file at `path` offers, in slot order. A file that cannot be
// read raises its error; one of another kind, or without a whole record, ENoCharacter.
std::vector<OfferedRecord> RecordsOffered(const std::string &path);

// Writes `record` as the character file `path` (one record, written beside it and renamed
// over it).
void WriteCharacterFile(const std::string &path, const CharacterRecord &record);

} // namespace gamedata
