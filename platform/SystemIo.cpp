#include "platform/SystemIo.h"

#include <unistd.h>

namespace platform {

ssize_t SystemIo::read(int fd, void *buffer, std::size_t count)
{
    return ::read(fd, buffer, count);
}

ssize_t SystemIo::write(int fd, const void *buffer, std::size_t count)
{
    return ::write(fd, buffer, count);
}

int SystemIo::fsync(int fd)
{
    return ::fsync(fd);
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
