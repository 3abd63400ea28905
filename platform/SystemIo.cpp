#include "platform/SystemIo.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

int SystemIo::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int SystemIo::flock(int fd, int operation)
{
    return ::flock(fd, operation);
}

int SystemIo::fcntl(int fd, int command, struct ::flock *lock)
{
    return ::fcntl(fd, command, lock);
}

int SystemIo::close(int fd)
{
    return ::close(fd);
}

int SystemIo::fstat(int fd, struct stat *status)
{
    return ::fstat(fd, status);
}

int SystemIo::stat(const char *path, struct stat *status)
{
    return ::stat(path, status);
}

off_t SystemIo::lseek(int fd, off_t offset, int whence)
{
    return ::lseek(fd, offset, whence);
}

ssize_t SystemIo::read(int fd, void *buffer, std::size_t count)
{
    return ::read(fd, buffer, count);
}

ssize_t SystemIo::write(int fd, const void *buffer, std::size_t count)
{
    return ::write(fd, buffer, count);
}

ssize_t SystemIo::pread(int fd, void *buffer, std::size_t count, off_t offset)
{
    return ::pread(fd, buffer, count, offset);
}

ssize_t SystemIo::pwrite(int fd, const void *buffer, std::size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count, offset);
}

int SystemIo::fsync(int fd)
{
    return ::fsync(fd);
}

int SystemIo::fallocate(int fd, off_t offset, off_t length)
{
    const int error = ::posix_fallocate(fd, offset, length);
    if (error == 0)
        return 0;
    errno = error;
    return -1;
}

int SystemIo::ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

int SystemIo::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int SystemIo::mkdir(const char *path, mode_t mode)
{
    return ::mkdir(path, mode);
}

int SystemIo::rename(const char *from, const char *to)
{
    return std::rename(from, to);
}

int SystemIo::unlink(const char *path)
{
    return ::unlink(path);
}

namespace {
SystemIo realIo;
SystemIo *currentIo = &realIo;
} // namespace

SystemIo &systemIo()
{
    return *currentIo;
}

void setSystemIo(SystemIo *io)
{
    currentIo = io ? io : &realIo;
}

} // namespace platform
