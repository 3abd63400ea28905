#include "platform/ReplaceFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/FolderSearch.h"
#include "platform/Processes.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// A handle closed when it goes out of scope.
class Handle {
public:
    explicit Handle(int fd) : m_fd(fd) {}
    ~Handle()
    {
        if (m_fd >= 0)
            systemIo().close(m_fd);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The file being replaced, locked against other openers meanwhile, with its permission
// bits; a missing file needs no lock.
struct Target {
    int fd = -1;
    mode_t permissions = 0;
};

Target lockExisting(const std::string &fullPath)
{
    const int fd = systemIo().open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        throw EFCreateError(fullPath, SystemErrorText(errno));
    }
    struct stat status {};
    std::string refusal;
    if (systemIo().fstat(fd, &status) != 0)
        refusal = SystemErrorText(errno);
    else if (refusal = NotRegularFileText(status.st_mode); refusal.empty())
        if (const int error = LockWholeFile(fd, true, false); error != 0)
            refusal = LockFailureText(error);
    if (!refusal.empty()) {
        systemIo().close(fd);
        throw EFCreateError(fullPath, refusal);
    }
    return {fd, static_cast<mode_t>(status.st_mode & 07777)};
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
        if (pid > 0 && (pid == ::getpid() || !ProcessRuns(pid)))
            systemIo().unlink((folder + entry.Name).c_str());
    }
}

// Makes a new, empty file beside `fullPath` under a name no other file has, with the
// permission bits the replaced file had (the default for a new file otherwise).
int createBeside(const std::string &fullPath, const Target &target, std::string &tempPath)
{
    for (int attempt = 0;; ++attempt) {
        tempPath = besideName(fullPath, ::getpid(), attempt);
        const int fd = systemIo().open(tempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 99))
            throw EFCreateError(fullPath, SystemErrorText(errno));
        if (fd < 0)
            continue;
        if (target.fd >= 0 && systemIo().fchmod(fd, target.permissions) != 0) {
            const int error = errno;
            systemIo().close(fd);
            systemIo().unlink(tempPath.c_str());
            throw EWriteError(fullPath, SystemErrorText(error) + ". The file was left as it was.");
        }
        return fd;
    }
}

// Writes every byte and flushes; why it failed, or nothing.
std::string writeAllAndFlush(int fd, const void *data, std::size_t size)
{
    THandleStream stream(fd);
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
    const Handle lock(target.fd);
    removeLeftovers(fullPath);
    std::string tempPath;
    std::string failure;
    {
        const Handle temp(createBeside(fullPath, target, tempPath));
        failure = writeAllAndFlush(temp.fd(), data, size);
    }
    if (failure.empty() && systemIo().rename(tempPath.c_str(), fullPath.c_str()) != 0)
        failure = SystemErrorText(errno);
    if (!failure.empty()) {
        systemIo().unlink(tempPath.c_str());
        const char *outcome = lock.fd() >= 0 ? ". The file was left as it was." : ". No file was made.";
        throw EWriteError(fullPath, failure + outcome);
    }
}

} // namespace platform
