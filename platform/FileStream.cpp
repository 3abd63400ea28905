/*
 * Moves bytes between callers and system file handles, and turns open modes into requests for the
 * system. Transfers run through one loop that carries on after partial or interrupted calls, while
 * flushing and resizing share a simpler retry. Refusals in a handle stream are kept in FLastError,
 * which Failure later words for the user. Opening goes through OpenRegularFile, and there a
 * refusal becomes an exception instead of a return value.
 */
#include "platform/FileStream.h"

#include "platform/EnumTable.h"
#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/Paths.h"

namespace platform {

// Measures by moving to the end and back. A refused move to the end already gives -1, and the way
// back is still made; if that does not land on the old position, the size is given up for -1.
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

bool QueryPathState(const std::string &path, FileState &state, SystemError &error)
{
    FileInfo info;
    if (!systemIo().queryPath(path, info, error))
        return false;
    state = info.State;
    return true;
}

namespace {
// Repeats `step(done, error)`, the system call for the bytes after `done`, until `count`
// bytes have moved, the end is reached (0) or the system refuses (-1, error kept in
// `lastError`); an interrupted call is retried.
template <typename Step> std::int32_t transferAll(std::int32_t count, SystemError &lastError, Step step)
{
    // With count 10, a step that moves 4 bytes, one that is interrupted and one that moves 6 give
    // 10. If the step after the first 4 returns 0, the result is 4 and lastError is not touched. A
    // count of 0 or less makes no call.
    std::int32_t done = 0;
    while (done < count) {
        SystemError error;
        const std::int64_t n = step(done, error);
        if (n < 0 && error.Is(ErrorKind::Interrupted))
            continue;
        if (n < 0)
            lastError = error;
        if (n <= 0)
            break;
        done += static_cast<std::int32_t>(n);
    }
    return done;
}

// Repeats `call(error)` while the system reports it interrupted; false with the error
// kept in `lastError` when it refuses.
template <typename Call> bool retried(SystemError &lastError, Call call)
{
    SystemError error;
    while (!call(error)) {
        if (!error.Is(ErrorKind::Interrupted)) {
            lastError = error;
            return false;
        }
    }
    return true;
}
} // namespace

std::int32_t THandleStream::Read(void *buffer, std::int32_t count)
{
    auto *bytes = static_cast<char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done, SystemError &error) {
        return systemIo().read(FHandle, bytes + done, static_cast<std::size_t>(count - done), error);
    });
}

std::int32_t THandleStream::Write(const void *buffer, std::int32_t count)
{
    const auto *bytes = static_cast<const char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done, SystemError &error) {
        return systemIo().write(FHandle, bytes + done, static_cast<std::size_t>(count - done), error);
    });
}

std::int32_t THandleStream::ReadAt(std::int64_t offset, void *buffer, std::int32_t count)
{
    auto *bytes = static_cast<char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done, SystemError &error) {
        // The offset advances with the bytes already moved: 10 bytes at 100, of which 4 have
        // arrived, go on with 6 bytes at 104.
        return systemIo().readAt(FHandle, bytes + done, static_cast<std::size_t>(count - done), offset + done, error);
    });
}

std::int32_t THandleStream::WriteAt(std::int64_t offset, const void *buffer, std::int32_t count)
{
    const auto *bytes = static_cast<const char *>(buffer);
    return transferAll(count, FLastError, [&](std::int32_t done, SystemError &error) {
        return systemIo().writeAt(FHandle, bytes + done, static_cast<std::size_t>(count - done), offset + done, error);
    });
}

std::int64_t THandleStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    // Indexed by TSeekOrigin, so the order must match that enumeration; EntryFor checks the number
    // of entries, not their order.
    static constexpr SeekFrom from[] = {SeekFrom::Beginning, SeekFrom::Current, SeekFrom::End};
    SystemError error;
    const std::int64_t result = systemIo().seek(FHandle, offset, EntryFor<TSeekOrigin::soEnd>(from, origin), error);
    if (result < 0)
        FLastError = error;
    return result;
}

std::int64_t THandleStream::GetSize()
{
    FileState state;
    return QueryState(state) ? state.Size : -1;
}

bool THandleStream::QueryState(FileState &state)
{
    FileInfo info;
    if (!QueryInfo(info))
        return false;
    state = info.State;
    return true;
}

bool THandleStream::QueryInfo(FileInfo &info)
{
    SystemError error;
    if (!systemIo().queryFile(FHandle, info, error)) {
        FLastError = error;
        return false;
    }
    return true;
}

bool THandleStream::Extend(std::int64_t size)
{
    const std::int64_t current = GetSize();
    if (current < 0)
        return false;
    if (size <= current)
        return true;
    SystemError error;
    // Reserves just the part beyond the present end: from 100 to 150 bytes it asks for 50 at
    // offset 100. A smaller size has returned true above, since this method does not shrink.
    if (!systemIo().reserve(FHandle, current, size - current, error)) {
        FLastError = error;
        return false;
    }
    return true;
}

bool THandleStream::Truncate(std::int64_t size)
{
    return retried(FLastError, [&](SystemError &error) { return systemIo().resize(FHandle, size, error); });
}

Phrase THandleStream::Failure() const
{
    return FLastError.Code != 0 ? FLastError.Said() : SMITH_PHRASE("Messages", "The transfer ended early");
}

bool THandleStream::FlushToDisk()
{
    return retried(FLastError, [&](SystemError &error) { return systemIo().flush(FHandle, error); });
}

namespace {

OpenRequest requestFor(std::uint16_t mode)
{
    // fmCreate is compared whole and first, because its low byte is zero and the masks below would
    // take it for fmOpenRead shared with nobody.
    if (mode == fmCreate)
        return {Access::ReadWrite, Creation::OpenOrCreate, Sharing::Nobody};
    // The two low bits pick the access, and the fourth entry keeps the unnamed value 3 inside the
    // table. For example 0x0022 gives ReadWrite, shared with readers.
    static constexpr Access access[] = {Access::Read, Access::Write, Access::ReadWrite, Access::Read};
    // The share bits are compared as one value, not tested singly, since 0x0050 contains the bit
    // of fmShareDenyNone. Values not listed stay shared with nobody.
    Sharing sharing = Sharing::Nobody;
    if ((mode & 0x00F0) == fmShareDenyNone)
        sharing = Sharing::Everyone;
    else if ((mode & 0x00F0) == fmShareDenyWrite)
        sharing = Sharing::Readers;
    else if ((mode & 0x00F0) == fmShareReadersBetweenWrites)
        sharing = Sharing::ReadersBetweenWrites;
    return {access[mode & 0x0003], Creation::OpenExisting, sharing};
}

[[noreturn]] void raiseOpenFailure(std::uint16_t mode, const std::string &fullPath, const Phrase &reason,
                                   const SystemError &error)
{
    // Tested before InUse, so creating over a file in use raises EFCreateError, not EFileInUse.
    if (mode == fmCreate)
        throw EFCreateError(fullPath, reason);
    if (error.Is(ErrorKind::InUse))
        throw EFileInUse(fullPath, reason);
    throw EFOpenError(fullPath, reason);
}

} // namespace

TFileStream::TFileStream(const std::string &FileName, std::uint16_t Mode)
    : THandleStream(NoHandle), FFullPath(ExpandFileName(FileName))
{
    FileInfo info;
    SystemError error;
    Phrase refusal;
    // A local owner holds the handle until every step has succeeded. A constructor that throws
    // does not run its own destructor, so it is this owner that closes the file when emptying it
    // fails.
    OwnedHandle file = OpenRegularFile(FileName, requestFor(Mode), info, error, refusal);
    if (!file.isOpen())
        raiseOpenFailure(Mode, FFullPath, refusal, error);
    // A created file is emptied only once the lock is held, so a file in use stays whole.
    if (Mode == fmCreate && !systemIo().resize(file.handle(), 0, error))
        raiseOpenFailure(Mode, FFullPath, error.Said(), error);
    FHandle = file.release();
}

// THandleStream does not close its handle, so the close is made here; streams cannot be copied,
// which keeps a second one from closing the same handle.
TFileStream::~TFileStream()
{
    // A refused close is not reported: callers that need their bytes on disk flush first.
    SystemError ignored;
    systemIo().close(FHandle, ignored);
}

} // namespace platform
