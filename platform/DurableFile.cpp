#include "platform/DurableFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

#include <cerrno>
#include <fcntl.h>

namespace platform {

namespace {

// Flushes the folder that holds `path`, so that a file made or deleted there stays so.
std::string flushFolderOf(const std::string &path)
{
    const std::size_t split = path.rfind(PathDelim);
    const std::string folder = split == std::string::npos ? "." : path.substr(0, split + 1);
    const int fd = systemIo().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return SystemErrorText(errno);
    THandleStream stream(fd);
    const bool flushed = stream.FlushToDisk();
    systemIo().close(fd);
    return flushed ? std::string() : stream.FailureText();
}

} // namespace

bool ReadFileIfExists(const std::string &path, std::int64_t limit, std::vector<std::uint8_t> &bytes)
{
    const int fd = systemIo().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0);
    if (fd < 0 && errno == ENOENT)
        return false;
    if (fd < 0)
        throw EFOpenError(ExpandFileName(path), SystemErrorText(errno));
    THandleStream stream(fd);
    struct stat status {};
    std::string failure;
    if (systemIo().fstat(fd, &status) != 0)
        failure = SystemErrorText(errno);
    else if (failure = NotRegularFileText(status.st_mode); failure.empty() && status.st_size > limit)
        failure = "It is larger than " + std::to_string(limit) + " bytes";
    if (failure.empty()) {
        bytes.assign(static_cast<std::size_t>(status.st_size), 0);
        const auto count = static_cast<std::int32_t>(bytes.size());
        if (stream.Read(bytes.data(), count) != count)
            failure = stream.FailureText();
    }
    systemIo().close(fd);
    if (!failure.empty())
        throw EReadError(ExpandFileName(path), failure);
    return true;
}

void WriteFileDurably(const std::string &path, const void *data, std::size_t size)
{
    const int fd = systemIo().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0666);
    if (fd < 0)
        throw EFCreateError(ExpandFileName(path), SystemErrorText(errno));
    THandleStream stream(fd);
    const auto count = static_cast<std::int32_t>(size);
    std::string failure;
    if (stream.Write(data, count) != count || !stream.FlushToDisk())
        failure = stream.FailureText();
    systemIo().close(fd);
    if (failure.empty())
        failure = flushFolderOf(path);
    if (!failure.empty()) {
        systemIo().unlink(path.c_str());
        throw EWriteError(ExpandFileName(path), failure);
    }
}

std::string DeleteFileDurably(const std::string &path)
{
    if (systemIo().unlink(path.c_str()) != 0 && errno != ENOENT)
        return SystemErrorText(errno);
    return flushFolderOf(path);
}

} // namespace platform
