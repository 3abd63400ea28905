#pragma once
// Names between the text the windows show and take (UTF-8) and the bytes of the game:
// the one place where both conversion tables are used. The windows never touch a name's
// bytes themselves.
#include "gamedata/CharacterRecord.h"
#include "gamedata/Translit.h"
#include "platform/Errors.h"

#include <string>

namespace gamedata {

// A name the game cannot store; nothing was changed.
class ENameRefused : public platform::Exception {
    using Exception::Exception;
};

// A name that takes more bytes in the game's encoding than its field holds.
class ENameTooLong : public ENameRefused {
public:
    // `typedText` is the name as the user typed it (UTF-8).
    ENameTooLong(const std::string &typedText, std::size_t gameBytes);
};

// A name with characters that neither code page 1251 nor the game's letters hold.
class ENameUnstorable : public ENameRefused {
public:
    // `letters`: each such character once, in the order typed (UTF-8).
    explicit ENameUnstorable(const std::string &letters);
};

class NameCodec {
public:
    // Both tables loaded from the "translit" and "translit_revers" resources.
    static NameCodec LoadFromResources();

    // A name as the game stores it (its bytes up to the first zero count) to the text
    // to show: the reverse table, then code page 1251 to UTF-8.
    std::string ToText(const std::string &gameName) const;
    std::string ToText(const NameField &field) const;

    // Typed text to its 16-byte field: code page 1251, the forward table, zero fill. A
    // name with a character code page 1251 lacks is refused with ENameUnstorable, one that
    // converts to more than 16 bytes with ENameTooLong, before anything is changed.
    NameField ToField(const std::string &typedText) const;

    const TranslitTableType &ForwardTable() const { return m_forward; }

private:
    TranslitTableType m_forward;
    TranslitTableType m_reverse;
};

} // namespace gamedata
