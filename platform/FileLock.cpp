#include "platform/FileLock.h"

#include "platform/Errors.h"
#include "platform/SystemIo.h"

#include <cerrno>
#include <sys/file.h>

namespace platform {

namespace {
constexpr const char *InUseText = "The file is in use by another program";
} // namespace

int LockWholeFile(int fd, bool exclusive, bool writable)
{
    if (systemIo().flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? LockConflict : errno;
    struct ::flock range {};
    range.l_type = exclusive && writable ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET; // from 0 to the end, however far the file grows
    if (systemIo().fcntl(fd, F_OFD_SETLK, &range) != 0) {
        const int error = errno;
        systemIo().flock(fd, LOCK_UN);
        return error == EAGAIN || error == EACCES ? LockConflict : error;
    }
    return 0;
}

std::string LockFailureText(int error)
{
    return error == LockConflict ? InUseText : SystemErrorText(error);
}

std::string NotRegularFileText(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    const char *what = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                                        : "a special file";
    return std::string("It is ") + what + ", not a regular file";
}

} // namespace platform
