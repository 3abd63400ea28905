/*
 * Tells game files by the extension of the last path component, and builds a DOS file name from
 * the bytes of a character's name. Both functions work on strings alone and touch no disk.
 */
#include "gamedata/GameFileName.h"

#include "platform/AsciiCase.h"

namespace gamedata {

TFileKind GameFileKind(const std::string &path)
{
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // taken.
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension = platform::AsciiUpper(dot == std::string::npos ? std::string() : name.substr(dot));
    if (extension == ".CHR")
        return fkCharacter;
    if (extension == ".GAM")
        return fkSavedGame;
    return fkNone;
}

namespace {

bool fitsDosName(char c)
{
    static const std::string Punctuation = "!#$%&'()-@^_`{}~";
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Punctuation.find(c) != std::string::npos;
}

} // namespace

std::string DosCharacterFileName(const std::string &gameName)
{
    std::string stem;
    for (const char byte : gameName.substr(0, gameName.find('\0'))) {
        if (stem.size() == 8)
            break;
        const char c = byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
        stem += fitsDosName(c) ? c : '_';
    }
    // Trailing '_' go, whether typed or put in: "Al" and two spaces give "AL__", then "AL.CHR".
    while (!stem.empty() && stem.back() == '_')
        stem.pop_back();
    return (stem.empty() ? std::string("HERO") : stem) + ".CHR";
}

} // namespace gamedata
