#pragma once
// How gamesmith runs its portrait command: by the program gamesmith-portrait where Qt is a
// shared library (the other commands then never load Qt Gui), in process where it is linked
// into the program.
#include "gamesmith/commands/Commands.h"

namespace gamesmith {

int PortraitRun(const std::vector<std::string> &arguments, const std::vector<std::string> &files,
                const QCommandLineParser &options, const Streams &io);

} // namespace gamesmith
