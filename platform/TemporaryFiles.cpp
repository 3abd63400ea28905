/*
 * Makes temporary files whose names carry the process and an attempt number, and later sweeps out
 * those whose writer is gone. CreateBeside builds names with besideName, and RemoveDeadTemporaries
 * takes them apart again with writerOf, so the two must keep to one format. The process number in
 * the name is the only record of who wrote a file.
 */
#include "platform/TemporaryFiles.h"

#include "platform/FolderSearch.h"
#include "platform/SystemIo.h"

namespace platform {

namespace {

constexpr int MaxAttempts = 100;

std::string besideName(const std::string &fullPath, long pid, int attempt)
{
    return fullPath + "." + std::to_string(pid) + "-" + std::to_string(attempt) + ".tmp";
}

bool isNumber(const std::string &text)
{
    // At most nine digits, so the largest value, 999999999, fits a 32-bit long and std::stol
    // cannot throw.
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The process that wrote `name` ("<final name>.<pid>-<n>.tmp") and its final name; 0
// when `name` is no such file.
long writerOf(const std::string &name, std::string &finalName)
{
    const std::string suffix = ".tmp";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const std::size_t dot = stem.rfind('.');
    const std::size_t dash = stem.rfind('-');
    // The last dot and dash count, as the final name may hold both: "a-b.txt.812-3.tmp" gives
    // "a-b.txt" and 812.
    if (dot == std::string::npos || dash == std::string::npos || dash < dot || dot == 0 ||
        !isNumber(stem.substr(dot + 1, dash - dot - 1)) || !isNumber(stem.substr(dash + 1)))
        return 0;
    finalName = stem.substr(0, dot);
    return std::stol(stem.substr(dot + 1, dash - dot - 1));
}

} // namespace

FileHandle CreateBeside(const std::string &fullPath, std::string &tempPath, SystemError &error)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        tempPath = besideName(fullPath, systemIo().processId(), attempt);
        const FileHandle handle =
            systemIo().open(tempPath, {Access::ReadWrite, Creation::CreateNew, Sharing::Everyone}, error);
        // Only a taken name is worth another attempt; after the last one, `error` still says
        // AlreadyExists.
        if (handle != NoHandle || !error.Is(ErrorKind::AlreadyExists))
            return handle;
    }
    return NoHandle;
}

void RemoveDeadTemporaries(const std::string &folder, const std::string &mask,
                           const std::function<bool(const std::string &finalName)> &belongs)
{
    for (const TSearchRec &entry : FindEntries(folder + mask, faHidden, false)) {
        std::string finalName;
        const long pid = (entry.Attr & faDirectory) == 0 ? writerOf(entry.Name, finalName) : 0;
        SystemError ignored;
        // A pid of 0 means a folder or a foreign name, so it goes no further.
        if (pid > 0 && belongs(finalName) && (pid == systemIo().processId() || !systemIo().processRuns(pid)))
            systemIo().remove(folder + entry.Name, ignored);
    }
}

} // namespace platform
