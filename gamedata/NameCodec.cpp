#include "gamedata/NameCodec.h"

#include "foundation/MyLib.h"
#include "platform/CodePage1251.h"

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

std::string upToZero(const std::string &bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace

ENameTooLong::ENameTooLong(const std::string &typedText, std::size_t gameBytes)
    : Exception("The name \"" + visibleName(typedText) + "\" takes " + std::to_string(gameBytes) +
                " bytes in the game's encoding; at most " + std::to_string(NameFieldSize) + " fit.")
{
}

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
    return ToText(std::string(field.begin(), field.end()));
}

NameField NameCodec::ToField(const std::string &typedText) const
{
    std::string gameName = platform::Utf8ToCp1251(typedText);
    ApplyTranslit(m_forward, gameName, false);
    if (gameName.size() > NameFieldSize)
        throw ENameTooLong(typedText, gameName.size());
    NameField field{};
    CopyToFixedField(gameName, field.data(), NameFieldSize - 1);
    return field;
}

} // namespace gamedata
