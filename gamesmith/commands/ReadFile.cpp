#include "gamesmith/commands/ReadFile.h"

#include "gamesmith/commands/OpenFile.h"
#include "platform/ContentLock.h"
#include "platform/Paths.h"

namespace gamesmith {

namespace {

// How often the file is tried as the editor opens it: a holder that closes it between the
// refused open and the read lets the next try in, to put back a save it left cut short.
constexpr int Tries = 3;

} // namespace

GameFileRead ReadGameFile(const std::string &path, std::ostream &told)
{
    for (int tried = 1;; ++tried) {
        try {
            OpenFile file(path, {}, told);
            return {file.file().FullPath(), file.content()};
        } catch (const platform::EFileInUse &) {
            if (!platform::LocksAfterOpen() || tried == Tries)
                throw;
        }
        bool held = false;
        const std::vector<std::uint8_t> bytes = platform::ReadBetweenWrites(path, LargestInput, held);
        if (held)
            return {platform::ExpandFileName(path), gamedata::ReadGameContent(gamedata::GameFileKind(path), bytes)};
    }
}

std::string ReadBetweenSaves(const std::string &path)
{
    bool held = false;
    const std::vector<std::uint8_t> bytes = platform::ReadBetweenWrites(path, LargestInput, held);
    return {bytes.begin(), bytes.end()};
}

} // namespace gamesmith
