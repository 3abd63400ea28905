#pragma once
// Which files are game files: character files (*.CHR) and saved games (*.GAM), told by the
// extension without regard to case. The one rule for listing, opening, dropping and the
// command line.
#include <cstdint>
#include <string>

namespace gamedata {

// The kind of a game file; fkNone for any other file.
enum TFileKind : std::uint8_t { fkNone = 0, fkCharacter = 1, fkSavedGame = 2 };

// The kind of the file named by `path` (a name, or a path with either separator).
TFileKind GameFileKind(const std::string &path);

inline bool IsGameFileName(const std::string &path)
{
    return GameFileKind(path) != fkNone;
}

// A file name the DOS game can list for a character named `gameName` (its bytes in the
// game's encoding, up to the first zero): at most 8 characters a DOS name may hold, each
// other byte as '_', upper case, then ".CHR"; "HERO.CHR" when nothing of the name is left.
std::string DosCharacterFileName(const std::string &gameName);

} // namespace gamedata
