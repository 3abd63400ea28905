#pragma once
// The game files beside the program.
#include <string>
#include <vector>

namespace gui {

// The character files, then the saved games, of the folder and its immediate
// subfolders, as paths relative to it (each mask: subfolders' files first).
std::vector<std::string> listGameFiles(const std::string &programFolder);

} // namespace gui
