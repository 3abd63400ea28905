#include "platform/ReplaceFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/FolderSearch.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/SystemIo.h"

namespace platform {

namespace {

// A handle closed when it goes out of scope.
class Handle {
public:
    explicit Handle(FileHandle handle) : m_handle(handle) {}
    ~Handle()
    {
        SystemError ignored;
        if (m_handle != NoHandle)
            systemIo().close(m_handle, ignored);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    FileHandle handle() const { return m_handle; }
    // The handle, for a call that may close it (and then sets it to NoHandle).
    FileHandle &held() { return m_handle; }

private:
    FileHandle m_handle;
};

// The file being replaced, locked against other openers meanwhile, with its permission
// bits; a missing file needs no lock.
struct Target {
    FileHandle handle = NoHandle;
    std::uint32_t permissions = 0;
};

Target lockExisting(const std::string &fullPath)
{
    const OpenRequest request{Access::Read, Creation::OpenExisting, Sharing::NobodyButOurRename};
    SystemError error;
    const FileHandle handle = systemIo().open(fullPath, request, error);
    if (handle == NoHandle) {
        if (error.Is(ErrorKind::NotFound))
            return {};
        throw EFCreateError(fullPath, RefusalText(error));
    }
    FileInfo info;
    std::string refusal;
    if (!systemIo().queryFile(handle, info, error))
        refusal = error.Text();
    else if (refusal = NotRegularFileText(info.Kind); refusal.empty())
        if (!LockWholeFile(handle, request.sharing, false, error))
            refusal = RefusalText(error);
    if (!refusal.empty()) {
        systemIo().close(handle, error);
        throw EFCreateError(fullPath, refusal);
    }
    return {handle, info.Permissions};
}

// The name of a file written beside `fullPath` by process `pid`, attempt `attempt`.
std::string besideName(const std::string &fullPath, long pid, int attempt)
{
    return fullPath + "." + std::to_string(pid) + "-" + std::to_string(attempt) + ".tmp";
}

// The process that wrote the file `name` beside `fileName` (NAME.<pid>-<n>.tmp), or 0
// when `name` is no such file.
long writerOf(const std::string &name, const std::string &fileName)
{
    const std::string suffix = ".tmp";
    if (name.size() <= fileName.size() + 1 + suffix.size() || name.compare(0, fileName.size(), fileName) != 0 ||
        name[fileName.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string middle = name.substr(fileName.size() + 1, name.size() - fileName.size() - 1 - suffix.size());
    const std::size_t dash = middle.find('-');
    const auto digits = [](const std::string &part) {
        return !part.empty() && part.size() < 10 && part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1)))
        return 0;
    return std::stol(middle.substr(0, dash));
}

// Deletes what an export to `fullPath` that died before its rename left beside it: the
// files of the same name pattern whose writer no longer runs (or is this process, which
// writes one at a time).
void removeLeftovers(const std::string &fullPath)
{
    const std::size_t split = fullPath.rfind(PathDelim);
    const std::string folder = fullPath.substr(0, split + 1);
    const std::string fileName = fullPath.substr(split + 1);
    for (const TSearchRec &entry : FindEntries(fullPath + ".*-*.tmp", faHidden, false)) {
        const long pid = writerOf(entry.Name, fileName);
        SystemError ignored;
        if (pid > 0 && (pid == CurrentProcessId() || !ProcessRuns(pid)))
            systemIo().remove(folder + entry.Name, ignored);
    }
}

// Makes a new, empty file beside `fullPath` under a name no other file has, with the
// permission bits the replaced file had (the default for a new file otherwise).
FileHandle createBeside(const std::string &fullPath, const Target &target, std::string &tempPath)
{
    for (int attempt = 0;; ++attempt) {
        tempPath = besideName(fullPath, CurrentProcessId(), attempt);
        SystemError error;
        const FileHandle handle =
            systemIo().open(tempPath, {Access::ReadWrite, Creation::CreateNew, Sharing::Everyone}, error);
        if (handle == NoHandle && (!error.Is(ErrorKind::AlreadyExists) || attempt == 99))
            throw EFCreateError(fullPath, error.Text());
        if (handle == NoHandle)
            continue;
        if (target.handle != NoHandle && !systemIo().setPermissions(handle, target.permissions, error)) {
            SystemError ignored;
            systemIo().close(handle, ignored);
            systemIo().remove(tempPath, ignored);
            throw EWriteError(fullPath, error.Text() + ". The file was left as it was.");
        }
        return handle;
    }
}

// Writes every byte and flushes; why it failed, or nothing.
std::string writeAllAndFlush(FileHandle handle, const void *data, std::size_t size)
{
    THandleStream stream(handle);
    const auto *bytes = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < size) {
        const auto chunk = static_cast<std::int32_t>(std::min<std::size_t>(size - done, 1 << 30));
        const std::int32_t written = stream.Write(bytes + done, chunk);
        if (written != chunk)
            return stream.FailureText();
        done += static_cast<std::size_t>(written);
    }
    return stream.FlushToDisk() ? std::string() : stream.FailureText();
}

} // namespace

void ReplaceFileContents(const std::string &path, const void *data, std::size_t size)
{
    const std::string fullPath = ExpandFileName(path);
    const Target target = lockExisting(fullPath);
    Handle lock(target.handle);
    removeLeftovers(fullPath);
    std::string tempPath;
    std::string failure;
    {
        const Handle temp(createBeside(fullPath, target, tempPath));
        failure = writeAllAndFlush(temp.handle(), data, size);
    }
    SystemError error;
    if (failure.empty() && !systemIo().rename(tempPath, fullPath, lock.held(), error))
        failure = error.Text();
    if (!failure.empty()) {
        systemIo().remove(tempPath, error);
        const char *outcome = target.handle != NoHandle ? ". The file was left as it was." : ". No file was made.";
        throw EWriteError(fullPath, failure + outcome);
    }
}

} // namespace platform
