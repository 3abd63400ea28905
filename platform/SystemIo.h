#pragma once
// The system calls made on files the programs open. Tests put an implementation in
// place that fails chosen calls, to see how every caller handles each refusal.
//
// Every call keeps the system's convention: -1 (or a negative count) with errno set
// on failure. The one exception is mended here: fallocate reports like the others.
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

class SystemIo {
public:
    virtual ~SystemIo() = default;
    virtual int open(const char *path, int flags, mode_t mode);
    virtual int flock(int fd, int operation);
    // The record locks of fcntl (F_OFD_SETLK and the like) only.
    virtual int fcntl(int fd, int command, struct ::flock *lock);
    virtual int close(int fd);
    virtual int fstat(int fd, struct stat *status);
    virtual int stat(const char *path, struct stat *status);
    virtual off_t lseek(int fd, off_t offset, int whence);
    virtual ssize_t read(int fd, void *buffer, std::size_t count);
    virtual ssize_t write(int fd, const void *buffer, std::size_t count);
    virtual ssize_t pread(int fd, void *buffer, std::size_t count, off_t offset);
    virtual ssize_t pwrite(int fd, const void *buffer, std::size_t count, off_t offset);
    virtual int fsync(int fd);
    // Reserves and zero-fills [offset, offset + length), growing the file as needed.
    virtual int fallocate(int fd, off_t offset, off_t length);
    virtual int ftruncate(int fd, off_t length);
    virtual int fchmod(int fd, mode_t mode);
    virtual int mkdir(const char *path, mode_t mode);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);
};

// The implementation in use; the real system calls unless a test replaced it.
SystemIo &systemIo();

// Puts `io` in place (nullptr restores the real system calls). The caller keeps ownership.
void setSystemIo(SystemIo *io);

} // namespace platform
