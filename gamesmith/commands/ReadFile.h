#pragma once
// The files the commands read whole: a game file as show and backups see it, and what diff
// and apply read.
#include "gamedata/GameContent.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace gamesmith {

// Far larger than any game file, edits document or portrait: what is read as a whole, from a
// file or from the standard input alike.
constexpr std::int64_t LargestInput = 64 * 1024 * 1024;

struct GameFileRead {
    std::string fullPath;
    gamedata::GameContent content;
};

// The game file at `path` as the editor opens it (which puts back a save cut short, telling
// on `told` what it found beside the file), or, while a window or a command holds it, read
// between its saves, never in the middle of one. A file that cannot be opened or read
// raises its error.
GameFileRead ReadGameFile(const std::string &path, std::ostream &told);

// The bytes of the file at `path`, read between the saves of whoever holds it.
std::string ReadBetweenSaves(const std::string &path);

} // namespace gamesmith
