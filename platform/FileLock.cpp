/*
 * Opens a path in three steps (open, query, lock) and turns the first that fails into a phrase for
 * the user. The wording for a folder comes from one function, so it reads the same whether the
 * open refuses the folder or the query finds it.
 */
#include "platform/FileLock.h"

namespace platform {

OwnedHandle OpenRegularFile(const std::string &path, const OpenRequest &request, FileInfo &info, SystemError &error,
                            Phrase &refusal)
{
    OwnedHandle file(systemIo().open(path, request, error));
    if (!file.isOpen()) {
        refusal = Refusal(error);
        return file;
    }
    // The kind is checked before the lock, so a pipe or a device is not locked. A refusal for the
    // kind has no failed system call behind it, so the returned handle, not error, tells whether
    // the open succeeded.
    refusal = systemIo().queryFile(file.handle(), info, error) ? NotRegularFile(info.Kind) : error.Said();
    if (refusal.Empty() && !systemIo().lock(file.handle(), request.sharing, request.access != Access::Read, error))
        refusal = Refusal(error);
    if (!refusal.Empty())
        return OwnedHandle(); // the file is closed on the way out
    return file;
}

Phrase Refusal(const SystemError &error)
{
    if (error.Is(ErrorKind::InUse))
        return SMITH_PHRASE("Messages", "The file is in use by another program");
    if (error.Is(ErrorKind::IsFolder))
        return NotRegularFile(FileKind::Folder);
    return error.Said();
}

Phrase NotRegularFile(FileKind kind)
{
    // Without a default label, Other and a value outside the list both reach the general wording
    // at the end.
    switch (kind) {
    case FileKind::Regular:
        return {};
    case FileKind::Folder:
        return SMITH_PHRASE("Messages", "It is a folder, not a regular file");
    case FileKind::NamedPipe:
        return SMITH_PHRASE("Messages", "It is a named pipe, not a regular file");
    case FileKind::Socket:
        return SMITH_PHRASE("Messages", "It is a socket, not a regular file");
    case FileKind::CharacterDevice:
        return SMITH_PHRASE("Messages", "It is a character device, not a regular file");
    case FileKind::BlockDevice:
        return SMITH_PHRASE("Messages", "It is a block device, not a regular file");
    case FileKind::Other:
        break;
    }
    return SMITH_PHRASE("Messages", "It is a special file, not a regular file");
}

} // namespace platform
