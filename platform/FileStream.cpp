#include "platform/FileStream.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::int64_t TStream::GetSize()
{
    const std::int64_t position = Position();
    if (position < 0)
        return -1;
    const std::int64_t size = Seek(0, TSeekOrigin::soEnd);
    if (Seek(position, TSeekOrigin::soBeginning) != position)
        return -1;
    return size;
}

namespace {

FileState stateFrom(const struct stat &status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

} // namespace

bool QueryPathState(const std::string &path, FileState &state, int &error)
{
    struct stat status {};
    if (systemIo().stat(path.c_str(), &status) != 0) {
        error = errno;
        return false;
    }
    state = stateFrom(status);
    return true;
}

namespace {
// Repeats `step(done)`, the system call for the bytes after `done`, until `count` bytes
// have moved, the end is reached (0) or the system refuses (-1, error kept in `lastError`);
// an interrupted call is retried.
template <typename Step> std::int32_t transferAll(std::int32_t count, int &lastError, Step step)
{
    std::int32_t done = 0;
    while (done < count) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            lastError = errno;
        if (n <= 0)
            break;
        done += static_cast<std::int32_t>(n);
    }
    return done;
}
} // namespace

std::int32_t THandleStream::Read(void *buffer, std::int32_t count)
{
    auto *bytes = static_cast<char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done) {
        return systemIo().read(FHandle, bytes + done, static_cast<std::size_t>(count - done));
    });
}

std::int32_t THandleStream::Write(const void *buffer, std::int32_t count)
{
    const auto *bytes = static_cast<const char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done) {
        return systemIo().write(FHandle, bytes + done, static_cast<std::size_t>(count - done));
    });
}

std::int32_t THandleStream::ReadAt(std::int64_t offset, void *buffer, std::int32_t count)
{
    auto *bytes = static_cast<char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done) {
        return systemIo().pread(FHandle, bytes + done, static_cast<std::size_t>(count - done),
                                static_cast<off_t>(offset + done));
    });
}

std::int32_t THandleStream::WriteAt(std::int64_t offset, const void *buffer, std::int32_t count)
{
    const auto *bytes = static_cast<const char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done) {
        return systemIo().pwrite(FHandle, bytes + done, static_cast<std::size_t>(count - done),
                                 static_cast<off_t>(offset + done));
    });
}

std::int64_t THandleStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    const off_t result = systemIo().lseek(FHandle, static_cast<off_t>(offset), whence[static_cast<int>(origin)]);
    if (result < 0)
        FLastError = errno;
    return result;
}

std::int64_t THandleStream::GetSize()
{
    FileState state;
    return QueryState(state) ? state.Size : -1;
}

bool THandleStream::QueryState(FileState &state)
{
    struct stat status {};
    if (systemIo().fstat(FHandle, &status) != 0) {
        FLastError = errno;
        return false;
    }
    state = stateFrom(status);
    return true;
}

bool THandleStream::Extend(std::int64_t size)
{
    const std::int64_t current = GetSize();
    if (current < 0)
        return false;
    if (size <= current)
        return true;
    if (systemIo().fallocate(FHandle, static_cast<off_t>(current), static_cast<off_t>(size - current)) != 0) {
        FLastError = errno;
        return false;
    }
    return true;
}

bool THandleStream::Truncate(std::int64_t size)
{
    while (systemIo().ftruncate(FHandle, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) {
            FLastError = errno;
            return false;
        }
    }
    return true;
}

std::string THandleStream::FailureText() const
{
    return FLastError != 0 ? SystemErrorText(FLastError) : "The transfer ended early";
}

bool THandleStream::FlushToDisk()
{
    while (systemIo().fsync(FHandle) != 0) {
        if (errno != EINTR) {
            FLastError = errno;
            return false;
        }
    }
    return true;
}

namespace {

// The share modes as locks: none, shared (others may read) or exclusive.
enum class Sharing { None, Readers, Nobody };

Sharing sharingFor(std::uint16_t mode)
{
    if (mode == fmCreate)
        return Sharing::Nobody;
    switch (mode & 0x00F0) {
    case fmShareDenyNone:
        return Sharing::None;
    case fmShareDenyWrite:
        return Sharing::Readers;
    default:
        return Sharing::Nobody;
    }
}

int openFlagsFor(std::uint16_t mode)
{
    if (mode == fmCreate)
        return O_RDWR | O_CREAT;
    switch (mode & 0x0003) {
    case fmOpenWrite:
        return O_WRONLY;
    case fmOpenReadWrite:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

[[noreturn]] void raiseOpenFailure(std::uint16_t mode, const std::string &fullPath, const std::string &reason)
{
    if (mode == fmCreate)
        throw EFCreateError(fullPath, reason);
    throw EFOpenError(fullPath, reason);
}

// Why the file open on `fd` may not be used as a stream: empty when it may.
std::string refusalOf(int fd, std::uint16_t mode)
{
    struct stat status {};
    if (systemIo().fstat(fd, &status) != 0)
        return SystemErrorText(errno);
    const std::string notRegular = NotRegularFileText(status.st_mode);
    if (!notRegular.empty())
        return notRegular;
    const Sharing sharing = sharingFor(mode);
    if (sharing == Sharing::None)
        return {};
    const int error = LockWholeFile(fd, sharing == Sharing::Nobody, (openFlagsFor(mode) & O_ACCMODE) != O_RDONLY);
    return error == 0 ? std::string() : LockFailureText(error);
}

} // namespace

TFileStream::TFileStream(const std::string &FileName, std::uint16_t Mode)
    : THandleStream(-1), FFullPath(ExpandFileName(FileName))
{
    // Without waiting: a named pipe would block the open until a writer comes. Only a
    // regular file is kept, and on it O_NONBLOCK changes nothing.
    const int fd = systemIo().open(FileName.c_str(), openFlagsFor(Mode) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0)
        raiseOpenFailure(Mode, FFullPath, errno == EISDIR ? NotRegularFileText(S_IFDIR) : SystemErrorText(errno));
    std::string refusal = refusalOf(fd, Mode);
    // A created file is emptied only once the lock is held, so a file in use stays whole.
    if (refusal.empty() && Mode == fmCreate && systemIo().ftruncate(fd, 0) != 0)
        refusal = SystemErrorText(errno);
    if (!refusal.empty()) {
        systemIo().close(fd);
        raiseOpenFailure(Mode, FFullPath, refusal);
    }
    FHandle = fd;
}

TFileStream::~TFileStream()
{
    // A refused close is not reported: callers that need their bytes on disk flush first.
    systemIo().close(FHandle);
}

} // namespace platform
