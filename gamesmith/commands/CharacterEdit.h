#pragma once
// The edits of one character, as the command line and an edits document give them, and
// their store into the record by the windows' rules: a name that does not fit its 16 bytes
// is refused before anything changes, a number too large for its field keeps the bits the
// field holds (and is told).
#include "gamedata/CharacterRecord.h"
#include "gamedata/NameCodec.h"
#include "platform/Phrase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamesmith {

// A number for one field: "CR1" (the first value of CR), "LP2", ...
struct ValueEdit {
    std::string Code;
    std::uint32_t Value;
};

using PortraitPixels = std::array<std::uint8_t, gamedata::Portrait.Size>;

struct CharacterEdit {
    int Slot = 0;                    // counted from 0
    std::optional<std::string> Name; // as typed (UTF-8)
    std::vector<ValueEdit> Values;
    std::optional<PortraitPixels> Portrait;
};

// The field of a value code: an attribute's code, LP or AP, then 1 or 2 (any case);
// nothing for any other text.
std::optional<gamedata::Field> FieldOfCode(const std::string &code);

// Stores `edit` into `record`. A name equal to the one the record shows changes nothing (a
// name's bytes after its end stay); one that does not fit raises ENameTooLong before
// anything changed. Returns a line for each number that did not fit its field.
std::vector<platform::Phrase> StoreEdit(const CharacterEdit &edit, gamedata::CharacterRecord &record,
                                        const gamedata::NameCodec &names);

// Reads a whole number from 0 to 4294967295, decimal or "0x" hexadecimal; nothing for any
// other text.
std::optional<std::uint32_t> ReadNumber(const std::string &text);

} // namespace gamesmith
