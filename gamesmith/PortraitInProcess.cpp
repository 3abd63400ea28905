/*
 * Implements PortraitRun as a direct call to Portrait in the same process, handing on the
 * arguments and the result unchanged.
 */
#include "PortraitRun.h"

#include "gamesmith/pictures/Portrait.h"

namespace gamesmith {

int PortraitRun(const std::vector<std::string> &arguments, const std::vector<std::string> &files,
                const QCommandLineParser &options, const Streams &io)
{
    return Portrait(arguments, files, options, io);
}

} // namespace gamesmith
