#pragma once
// Turning a typed name into the 16-byte name field of a game file.
#include "gamedata/CharacterRecord.h"
#include "gamedata/Translit.h"
#include "platform/Errors.h"

#include <string>

namespace gamedata {

// A name that takes more bytes in the game's encoding than its field holds.
class ENameTooLong : public platform::Exception {
public:
    ENameTooLong(const std::string &windowsName, std::size_t gameBytes);
};

// Converts `windowsName` (code page 1251) with the forward table and fits it into a
// zero-filled field. A name longer than the field after conversion is refused with
// ENameTooLong before anything is changed.
NameField MakeGameNameField(const std::string &windowsName, const TranslitTableType &forwardTable);

} // namespace gamedata
