#include "platform/ReplaceFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/OwnedHandle.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"
#include "platform/TemporaryFiles.h"

namespace platform {

namespace {

// The file being replaced, locked against other openers meanwhile, with its permission
// bits; a missing file needs no lock.
struct Target {
    FileHandle handle = NoHandle;
    std::uint32_t permissions = 0;
};

Target lockExisting(const std::string &fullPath)
{
    const OpenRequest request{Access::Read, Creation::OpenExisting, Sharing::NobodyButOurRename};
    FileInfo info;
    SystemError error;
    Phrase refusal;
    OwnedHandle handle = OpenRegularFile(fullPath, request, info, error, refusal);
    if (!handle.isOpen() && error.Is(ErrorKind::NotFound))
        return {};
    if (!handle.isOpen())
        throw EFCreateError(fullPath, refusal);
    return {handle.release(), info.Permissions};
}

// Deletes what an export to `fullPath` that died before its rename left beside it.
void removeLeftovers(const std::string &fullPath)
{
    const std::string fileName = FileNameOf(fullPath);
    RemoveDeadTemporaries(FolderOf(fullPath), fileName + ".*-*.tmp",
                          [&](const std::string &finalName) { return finalName == fileName; });
}

// Makes a new, empty file beside `fullPath` under a name no other file has, with the
// permission bits the replaced file had (the default for a new file otherwise).
FileHandle createBeside(const std::string &fullPath, const Target &target, std::string &tempPath)
{
    SystemError error;
    const FileHandle handle = CreateBeside(fullPath, tempPath, error);
    if (handle == NoHandle)
        throw EFCreateError(fullPath, error.Said());
    if (target.handle != NoHandle && !systemIo().setPermissions(handle, target.permissions, error)) {
        SystemError ignored;
        systemIo().close(handle, ignored);
        systemIo().remove(tempPath, ignored);
        throw EWriteError(fullPath, LeftAsItWas(error.Said()));
    }
    return handle;
}

// Writes every byte and flushes; why it failed, or nothing.
Phrase writeAllAndFlush(FileHandle handle, const void *data, std::size_t size)
{
    THandleStream stream(handle);
    const auto *bytes = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < size) {
        const auto chunk = static_cast<std::int32_t>(std::min<std::size_t>(size - done, 1 << 30));
        const std::int32_t written = stream.Write(bytes + done, chunk);
        if (written != chunk)
            return stream.Failure();
        done += static_cast<std::size_t>(written);
    }
    return stream.FlushToDisk() ? Phrase() : stream.Failure();
}

} // namespace

void ReplaceFileContents(const std::string &path, const void *data, std::size_t size)
{
    const std::string fullPath = ExpandFileName(path);
    const Target target = lockExisting(fullPath);
    OwnedHandle lock(target.handle);
    removeLeftovers(fullPath);
    std::string tempPath;
    Phrase failure;
    {
        const OwnedHandle temp(createBeside(fullPath, target, tempPath));
        failure = writeAllAndFlush(temp.handle(), data, size);
    }
    SystemError error;
    if (failure.Empty() && !systemIo().rename(tempPath, fullPath, lock.held(), error))
        failure = error.Said();
    if (!failure.Empty()) {
        systemIo().remove(tempPath, error);
        throw EWriteError(fullPath, target.handle != NoHandle
                                        ? LeftAsItWas(failure)
                                        : SMITH_PHRASE("Messages", "%1. No file was made.").Arg(failure));
    }
}

} // namespace platform
