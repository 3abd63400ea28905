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

} // namespace gamedata
