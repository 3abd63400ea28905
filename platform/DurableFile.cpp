#include "platform/DurableFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/OwnedHandle.h"
#include "platform/Ownership.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

namespace platform {

Phrase FlushFolderOf(const std::string &path)
{
    const std::string folder = FolderOf(path).empty() ? std::string(".") : FolderOf(path);
    OpenRequest request;
    request.folder = true;
    SystemError error;
    const FileHandle handle = systemIo().open(folder, request, error);
    if (handle == NoHandle)
        return error.Said();
    THandleStream stream(handle);
    const bool flushed = stream.FlushToDisk();
    systemIo().close(handle, error);
    return flushed ? Phrase() : stream.Failure();
}

bool ReadFileIfExists(const std::string &path, std::int64_t limit, std::vector<std::uint8_t> &bytes, FileInfo &info)
{
    bytes.clear();
    OpenRequest request;
    request.noFollow = true;
    SystemError error;
    Phrase failure;
    {
        const OwnedHandle handle(systemIo().open(path, request, error));
        if (!handle.isOpen() && error.Is(ErrorKind::NotFound))
            return false;
        if (!handle.isOpen())
            throw EFOpenError(ExpandFileName(path), Refusal(error));
        THandleStream stream(handle.handle());
        if (!systemIo().queryFile(handle.handle(), info, error))
            failure = error.Said();
        else if (info.Kind == FileKind::Regular && info.State.Size <= limit) {
            bytes.assign(static_cast<std::size_t>(info.State.Size), 0);
            const auto count = static_cast<std::int32_t>(bytes.size());
            if (stream.Read(bytes.data(), count) != count)
                failure = stream.Failure();
        }
    }
    if (!failure.Empty())
        throw EReadError(ExpandFileName(path), failure);
    return true;
}

namespace {

constexpr const char *NewSuffix = ".new";

// Deletes what holds the name `path` before a new file takes it: only a file of the running
// user's own (a journal an earlier save left), never another user's file, a folder or a
// link, which stay as they are and refuse the new file.
void clearName(const std::string &path)
{
    OpenRequest request;
    request.noFollow = true;
    SystemError error;
    FileInfo taken;
    {
        const OwnedHandle held(systemIo().open(path, request, error));
        if (!held.isOpen() && error.Is(ErrorKind::NotFound))
            return;
        if (!held.isOpen())
            throw EFCreateError(ExpandFileName(path), Refusal(error));
        if (!systemIo().queryFile(held.handle(), taken, error))
            throw EFCreateError(ExpandFileName(path), error.Said());
    }
    if (taken.Kind != FileKind::Regular)
        throw EFCreateError(ExpandFileName(path), NotRegularFile(taken.Kind));
    if (taken.Owner != systemIo().userId())
        throw EFCreateError(ExpandFileName(path),
                            SMITH_PHRASE("Messages", "The name is taken by a file of another user"));
    if (!systemIo().remove(path, error) && !error.Is(ErrorKind::NotFound))
        throw EFCreateError(ExpandFileName(path), Refusal(error));
}

} // namespace

void WriteFileDurably(const std::string &path, const void *data, std::size_t size, const FileInfo &writtenFor)
{
    // Written whole under a name of its own first, so that the name `path` never holds a
    // file cut short: a kill leaves the new name, which the next write clears.
    const std::string newPath = path + NewSuffix;
    clearName(path);
    clearName(newPath);
    SystemError error;
    const FileHandle handle =
        systemIo().open(newPath, {Access::Write, Creation::CreateNew, Sharing::Everyone, false, true, true}, error);
    if (handle == NoHandle)
        throw EFCreateError(ExpandFileName(path), Refusal(error));
    TakeOwnershipOf(handle, writtenFor);
    THandleStream stream(handle);
    const auto count = static_cast<std::int32_t>(size);
    Phrase failure;
    if (stream.Write(data, count) != count || !stream.FlushToDisk())
        failure = stream.Failure();
    systemIo().close(handle, error);
    FileHandle noTarget = NoHandle;
    if (failure.Empty() && !systemIo().rename(newPath, path, noTarget, error))
        failure = error.Said();
    if (failure.Empty())
        failure = FlushFolderOf(path);
    if (!failure.Empty()) {
        systemIo().remove(newPath, error);
        systemIo().remove(path, error);
        throw EWriteError(ExpandFileName(path), failure);
    }
}

Phrase RenameAside(const std::string &path, const std::string &suffix, std::string &newPath)
{
    constexpr int Names = 99;
    const auto nameOf = [&](int n) { return path + suffix + (n == 1 ? std::string() : std::to_string(n)); };
    SystemError error;
    for (int n = 1; n <= Names; ++n) {
        newPath = nameOf(n);
        FileInfo taken;
        if (systemIo().queryPath(newPath, taken, error))
            continue;
        if (!error.Is(ErrorKind::NotFound))
            return error.Said();
        FileHandle noTarget = NoHandle;
        if (!systemIo().rename(path, newPath, noTarget, error))
            return error.Said();
        return FlushFolderOf(path);
    }
    return SMITH_PHRASE("Messages", "the names \"%1\" to \"%2\" are all taken").Arg(nameOf(1)).Arg(nameOf(Names));
}

Phrase RemoveFile(const std::string &path)
{
    SystemError error;
    if (!systemIo().remove(path, error) && !error.Is(ErrorKind::NotFound))
        return error.Said();
    return {};
}

} // namespace platform
