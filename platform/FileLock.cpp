#include "platform/FileLock.h"

#include "platform/EnumTable.h"

namespace platform {

bool LockWholeFile(FileHandle file, Sharing sharing, bool writable, SystemError &error)
{
    if (sharing == Sharing::Everyone)
        return true;
    const bool exclusive = sharing != Sharing::Readers;
    if (!systemIo().lockFile(file, exclusive ? WholeFileLock::Exclusive : WholeFileLock::Shared, error))
        return false;
    if (systemIo().lockRecords(file, exclusive && writable, error))
        return true;
    SystemError ignored;
    systemIo().lockFile(file, WholeFileLock::Unlock, ignored);
    return false;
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
