#include "gamedata/GameFileName.h"

#include "platform/AsciiCase.h"

namespace gamedata {

TFileKind GameFileKind(const std::string &path)
{
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension = platform::AsciiUpper(dot == std::string::npos ? std::string() : name.substr(dot));
    if (extension == ".CHR")
        return fkCharacter;
    if (extension == ".GAM")
        return fkSavedGame;
    return fkNone;
}

} // namespace gamedata
