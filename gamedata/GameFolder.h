#pragma once
// The game files of a folder: its character files, then its saved games, each kind from
// the folder's immediate subfolders first and then from the folder itself.
#include <string>
#include <vector>

namespace gamedata {

// The paths relative to `folder` (ending with the separator), in the order above; within
// one folder sorted by name without regard to case. Hidden files are listed, hidden
// subfolders are not looked into. Each folder is read once for both masks.
std::vector<std::string> ListGameFiles(const std::string &folder);

} // namespace gamedata
