#include "platform/FileLock.h"

#include "platform/EnumTable.h"

namespace platform {

OwnedHandle OpenRegularFile(const std::string &path, const OpenRequest &request, FileInfo &info, SystemError &error,
                            std::string &refusal)
{
    OwnedHandle file(systemIo().open(path, request, error));
    if (!file.isOpen()) {
        refusal = RefusalText(error);
        return file;
    }
    refusal = systemIo().queryFile(file.handle(), info, error) ? NotRegularFileText(info.Kind) : error.Text();
    if (refusal.empty() && !systemIo().lock(file.handle(), request.sharing, request.access != Access::Read, error))
        refusal = RefusalText(error);
    if (!refusal.empty())
        return OwnedHandle(); // the file is closed on the way out
    return file;
}

std::string RefusalText(const SystemError &error)
{
    if (error.Is(ErrorKind::InUse))
        return "The file is in use by another program";
    if (error.Is(ErrorKind::IsFolder))
        return NotRegularFileText(FileKind::Folder);
    return error.Text();
}

std::string NotRegularFileText(FileKind kind)
{
    static constexpr const char *names[] = {
        "", "a folder", "a named pipe", "a socket", "a character device", "a block device", "a special file"};
    if (kind == FileKind::Regular)
        return {};
    return std::string("It is ") + EntryFor<FileKind::Other>(names, kind) + ", not a regular file";
}

} // namespace platform
