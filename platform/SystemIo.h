#pragma once
// The system calls through which file streams move bytes. Tests put a failing
// implementation in place to see how callers handle refused transfers.
#include <cstddef>
#include <sys/types.h>

namespace platform {

class SystemIo {
public:
    virtual ~SystemIo() = default;
    virtual ssize_t read(int fd, void *buffer, std::size_t count);
    virtual ssize_t write(int fd, const void *buffer, std::size_t count);
    virtual int fsync(int fd);
};

// The implementation in use; the real system calls unless a test replaced it.
SystemIo &systemIo();

// Puts `io` in place (nullptr restores the real system calls). The caller keeps ownership.
void setSystemIo(SystemIo *io);

} // namespace platform
