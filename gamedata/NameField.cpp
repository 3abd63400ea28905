#include "gamedata/NameField.h"

#include "foundation/MyLib.h"
#include "platform/CodePage1251.h"

namespace gamedata {

ENameTooLong::ENameTooLong(const std::string &windowsName, std::size_t gameBytes)
    : Exception("The name \"" + platform::Cp1251ToUtf8(windowsName) + "\" takes " + std::to_string(gameBytes) +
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
