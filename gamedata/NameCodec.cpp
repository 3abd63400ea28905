/*
 * Converts names between UTF-8 and the game's bytes by way of code page 1251, and words the
 * messages for names it refuses. ToText applies the reverse table before leaving the code page;
 * ToField enters the code page first and then applies the forward table, so the tables only ever
 * see single-byte text. ToField makes its checks before it builds the field, and a refusal leaves
 * the caller with an exception and no partial result.
 */
#include "gamedata/NameCodec.h"

#include "foundation/MyLib.h"
#include "platform/CodePage1251.h"
#include "platform/Utf8.h"

namespace gamedata {

namespace {

// The name as text for a message, a zero character shown as \0 so the message is not cut there.
std::string visibleName(const std::string &text)
{
    std::string shown;
    for (const char c : text)
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return shown;
}

// Without a zero, find gives npos and substr takes everything, so a name that fills its whole
// field needs no terminator.
std::string upToZero(const std::string &bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace

ENameTooLong::ENameTooLong(const std::string &typedText, std::size_t gameBytes)
    : ENameRefused(SMITH_PHRASE("Messages", "The name \"%1\" takes %2 bytes in the game's encoding; at most %3 fit.")
                       .Arg(visibleName(typedText))
                       .Arg(static_cast<std::int64_t>(gameBytes))
                       .Arg(static_cast<std::int64_t>(NameFieldSize)))
{
}

ENameUnstorable::ENameUnstorable(const std::string &letters)
    : ENameRefused(SMITH_PHRASE("Messages", "The name holds letters the game cannot store: %1.").Arg(letters))
{
}

namespace {

// The characters listed for a message: "É, 日, 本".
std::string listed(const std::u32string &letters)
{
    std::string text;
    for (const char32_t c : letters) {
        if (!text.empty())
            text += ", ";
        platform::AppendUtf8(text, c);
    }
    return text;
}

} // namespace

NameCodec NameCodec::LoadFromResources()
{
    NameCodec codec;
    codec.m_forward = LoadTranslitTable("translit");
    codec.m_reverse = LoadTranslitTable("translit_revers");
    return codec;
}

std::string NameCodec::ToText(const std::string &gameName) const
{
    std::string windowsName = upToZero(gameName);
    ApplyTranslit(m_reverse, windowsName, true);
    return platform::Cp1251ToUtf8(windowsName);
}

std::string NameCodec::ToText(const NameField &field) const
{
    // The string takes the full field, zeros included; the other overload does the cutting.
    return ToText(std::string(field.begin(), field.end()));
}

NameField NameCodec::ToField(const std::string &typedText) const
{
    // A malformed sequence counts as U+FFFD for its first byte, which no game letter is.
    const std::u32string text = platform::DecodeUtf8(typedText, [](unsigned char) { return U'\uFFFD'; });
    // Tested on the decoded characters, before encoding, so that the message can show the letters
    // themselves.
    if (const std::u32string lacked = platform::LackedByCp1251(text); !lacked.empty())
        throw ENameUnstorable(listed(lacked));
    std::string gameName = platform::EncodeCp1251(text);
    ApplyTranslit(m_forward, gameName, false);
    // Measured after the table, whose replacements may change the length: 16 bytes pass, 17 are
    // refused.
    if (gameName.size() > NameFieldSize)
        throw ENameTooLong(typedText, gameName.size());
    NameField field{};
    CopyToFixedField(gameName, field.data(), NameFieldSize - 1);
    return field;
}

} // namespace gamedata
