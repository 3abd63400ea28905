#pragma once
// The portrait command in this process: a character's portrait to or from a 32 x 32 BMP
// picture in the game's palette. It alone of the commands needs Qt Gui.
#include "gamesmith/commands/Commands.h"

namespace gamesmith {

int Portrait(const std::vector<std::string> &arguments, const std::vector<std::string> &files,
             const QCommandLineParser &options, const Streams &io);

// Runs the command line `arguments` with every command in this process.
int Run(const std::vector<std::string> &arguments, const Streams &io);

} // namespace gamesmith
