#include "CallFailingIo.h"

CallFailingIo::CallFailingIo(long failAt, int error, long dieAt) : m_failAt(failAt), m_error(error), m_dieAt(dieAt)
{
    platform::setSystemIo(this);
}

CallFailingIo::~CallFailingIo()
{
    platform::setSystemIo(nullptr);
}

bool CallFailingIo::fails(const char *name)
{
    ++m_calls;
    if (m_dieAt != 0 && m_calls >= m_dieAt) {
        errno = EIO;
        return true;
    }
    if (m_calls != m_failAt)
        return false;
    m_failedCall = name;
    errno = m_error;
    return true;
}

int CallFailingIo::open(const char *path, int flags, mode_t mode)
{
    return fails("open") ? -1 : SystemIo::open(path, flags, mode);
}

int CallFailingIo::flock(int fd, int operation)
{
    return fails("flock") ? -1 : SystemIo::flock(fd, operation);
}

int CallFailingIo::fcntl(int fd, int command, struct ::flock *lock)
{
    return fails("fcntl") ? -1 : SystemIo::fcntl(fd, command, lock);
}

int CallFailingIo::close(int fd)
{
    // The system closes the handle even when it reports an error.
    const bool failing = fails("close");
    SystemIo::close(fd);
    if (failing)
        errno = m_error;
    return failing ? -1 : 0;
}

int CallFailingIo::fstat(int fd, struct stat *status)
{
    return fails("fstat") ? -1 : SystemIo::fstat(fd, status);
}

int CallFailingIo::stat(const char *path, struct stat *status)
{
    return fails("stat") ? -1 : SystemIo::stat(path, status);
}

off_t CallFailingIo::lseek(int fd, off_t offset, int whence)
{
    return fails("lseek") ? -1 : SystemIo::lseek(fd, offset, whence);
}

ssize_t CallFailingIo::read(int fd, void *buffer, std::size_t count)
{
    return fails("read") ? -1 : SystemIo::read(fd, buffer, count);
}

ssize_t CallFailingIo::write(int fd, const void *buffer, std::size_t count)
{
    return fails("write") ? -1 : SystemIo::write(fd, buffer, count);
}

ssize_t CallFailingIo::pread(int fd, void *buffer, std::size_t count, off_t offset)
{
    return fails("pread") ? -1 : SystemIo::pread(fd, buffer, count, offset);
}

ssize_t CallFailingIo::pwrite(int fd, const void *buffer, std::size_t count, off_t offset)
{
    return fails("pwrite") ? -1 : SystemIo::pwrite(fd, buffer, count, offset);
}

int CallFailingIo::fsync(int fd)
{
    return fails("fsync") ? -1 : SystemIo::fsync(fd);
}

int CallFailingIo::fallocate(int fd, off_t offset, off_t length)
{
    return fails("fallocate") ? -1 : SystemIo::fallocate(fd, offset, length);
}

int CallFailingIo::ftruncate(int fd, off_t length)
{
    return fails("ftruncate") ? -1 : SystemIo::ftruncate(fd, length);
}

int CallFailingIo::fchmod(int fd, mode_t mode)
{
    return fails("fchmod") ? -1 : SystemIo::fchmod(fd, mode);
}

int CallFailingIo::mkdir(const char *path, mode_t mode)
{
    return fails("mkdir") ? -1 : SystemIo::mkdir(path, mode);
}

int CallFailingIo::rename(const char *from, const char *to)
{
    return fails("rename") ? -1 : SystemIo::rename(from, to);
}

int CallFailingIo::unlink(const char *path)
{
    return fails("unlink") ? -1 : SystemIo::unlink(path);
}
