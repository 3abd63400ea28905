#include "gamedata/NameField.h"

#include "foundation/MyLib.h"
#include "platform/CodePage1251.h"

namespace gamedata {

namespace {

// The name as text for a message, a zero byte shown as \0 so the message is not cut there.
std::string visibleName(const std::string &windowsName)
{
    std::string shown;
    for (const char c : platform::Cp1251ToUtf8(windowsName))
        shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return shown;
}

} // namespace

ENameTooLong::ENameTooLong(const std::string &windowsName, std::size_t gameBytes)
    : Exception("The name \"" + visibleName(windowsName) + "\" takes " + std::to_string(gameBytes) +
                " bytes in the game's encoding; at most " + std::to_string(NameFieldSize) + " fit.")
{
}

NameField MakeGameNameField(const std::string &windowsName, const TranslitTableType &forwardTable)
{
    std::string gameName = windowsName;
    ApplyTranslit(forwardTable, gameName, false);
    if (gameName.size() > NameFieldSize)
        throw ENameTooLong(windowsName, gameName.size());
    NameField field{};
    CopyToFixedField(gameName, field.data(), NameFieldSize - 1);
    return field;
}

} // namespace gamedata
