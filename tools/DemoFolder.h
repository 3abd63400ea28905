#pragma once
// A small game folder of synthetic files for trying the programs out and for screenshots.
#include <string>

namespace demo {

// Writes into `folder` (made if missing): the character files PARTY/ALRIK.CHR and
// mirra.chr, and the saved games GAME1.GAM (seven characters) and GAME2.GAM (three).
void makeDemoFolder(const std::string &folder);

} // namespace demo
