#include "platform/DurableFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

namespace platform {

namespace {

// Flushes the folder that holds `path`, so that a file made or deleted there stays so.
std::string flushFolderOf(const std::string &path)
{
    const std::size_t split = path.rfind(PathDelim);
    const std::string folder = split == std::string::npos ? "." : path.substr(0, split + 1);
    OpenRequest request;
    request.folder = true;
    SystemError error;
    const FileHandle handle = systemIo().open(folder, request, error);
    if (handle == NoHandle)
        return error.Text();
    THandleStream stream(handle);
    const bool flushed = stream.FlushToDisk();
    systemIo().close(handle, error);
    return flushed ? std::string() : stream.FailureText();
}

} // namespace

bool ReadFileIfExists(const std::string &path, std::int64_t limit, std::vector<std::uint8_t> &bytes)
{
    OpenRequest request;
    request.noFollow = true;
    SystemError error;
    const FileHandle handle = systemIo().open(path, request, error);
    if (handle == NoHandle && error.Is(ErrorKind::NotFound))
        return false;
    if (handle == NoHandle)
        throw EFOpenError(ExpandFileName(path), RefusalText(error));
    THandleStream stream(handle);
    FileInfo info;
    std::string failure;
    if (!systemIo().queryFile(handle, info, error))
        failure = error.Text();
    else if (failure = NotRegularFileText(info.Kind); failure.empty() && info.State.Size > limit)
        failure = "It is larger than " + std::to_string(limit) + " bytes";
    if (failure.empty()) {
        bytes.assign(static_cast<std::size_t>(info.State.Size), 0);
        const auto count = static_cast<std::int32_t>(bytes.size());
        if (stream.Read(bytes.data(), count) != count)
            failure = stream.FailureText();
    }
    systemIo().close(handle, error);
    if (!failure.empty())
        throw EReadError(ExpandFileName(path), failure);
    return true;
}

void WriteFileDurably(const std::string &path, const void *data, std::size_t size)
{
    SystemError error;
    const FileHandle handle =
        systemIo().open(path, {Access::Write, Creation::CreateOrEmpty, Sharing::Everyone, false, true}, error);
    if (handle == NoHandle)
        throw EFCreateError(ExpandFileName(path), RefusalText(error));
    THandleStream stream(handle);
    const auto count = static_cast<std::int32_t>(size);
    std::string failure;
    if (stream.Write(data, count) != count || !stream.FlushToDisk())
        failure = stream.FailureText();
    systemIo().close(handle, error);
    if (failure.empty())
        failure = flushFolderOf(path);
    if (!failure.empty()) {
        systemIo().remove(path, error);
        throw EWriteError(ExpandFileName(path), failure);
    }
}

std::string DeleteFileDurably(const std::string &path)
{
    SystemError error;
    if (!systemIo().remove(path, error) && !error.Is(ErrorKind::NotFound))
        return error.Text();
    return flushFolderOf(path);
}

} // namespace platform
