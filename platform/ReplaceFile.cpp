#include "platform/ReplaceFile.h"

#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char *InUseText = "The file is in use by another program";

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

// Locks the existing file at `fullPath` against other openers while it is replaced;
// a missing file needs no lock.
int lockExisting(const std::string &fullPath)
{
    const int fd = systemIo().open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        if (errno == ENOENT)
            return -1;
        throw EFCreateError(fullPath, SystemErrorText(errno));
    }
    if (systemIo().flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        systemIo().close(fd);
        throw EFCreateError(fullPath, error == EWOULDBLOCK ? InUseText : SystemErrorText(error));
    }
    return fd;
}

// Makes a new, empty file beside `fullPath` under a name no other file has.
int createBeside(const std::string &fullPath, std::string &tempPath)
{
    for (int attempt = 0;; ++attempt) {
        tempPath = fullPath + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd = systemIo().open(tempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt == 99)
            throw EFCreateError(fullPath, SystemErrorText(errno));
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
    const Handle lock(lockExisting(fullPath));
    std::string tempPath;
    std::string failure;
    {
        const Handle temp(createBeside(fullPath, tempPath));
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
