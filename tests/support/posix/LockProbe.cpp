/*
 * Probes a file's locks through a descriptor of its own: lockStateOf() only asks, readerComesIn()
 * really takes a read lock for a moment.
 */
#include "LockProbe.h"

#include <fcntl.h>
#include <unistd.h>

LockState lockStateOf(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return LockState::Unknown;
    struct ::flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET; // from 0 to the end
    // A write lock conflicts with read and write locks alike, so asking for one finds either; the
    // kernel answers by overwriting `range`.
    const int asked = ::fcntl(fd, F_OFD_GETLK, &range);
    ::close(fd);
    if (asked != 0)
        return LockState::Unknown;
    return range.l_type == F_UNLCK ? LockState::Free : LockState::Held;
}

bool readerComesIn(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct ::flock range {};
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 1 << 20; // the content, never the holders' byte far beyond it
    const bool granted = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &range) == 0;
    ::close(fd);
    return granted;
}
