#pragma once
// System calls that fail one at a time: every call through the seam is counted, and
// call number `failAt` (from 1) fails once with `error`. With failAt 0 nothing fails,
// which counts the calls a scenario makes. From call number `dieAt` on (0: never), the
// process is as good as dead: no call has any effect any more (each fails with EIO),
// but for close, which the system makes for a dead process too. Installed for its lifetime.
#include "platform/SystemIo.h"

#include <cerrno>
#include <string>

class CallFailingIo : public platform::SystemIo {
public:
    explicit CallFailingIo(long failAt = 0, int error = EIO, long dieAt = 0);
    ~CallFailingIo() override;
    CallFailingIo(const CallFailingIo &) = delete;
    CallFailingIo &operator=(const CallFailingIo &) = delete;

    long calls() const { return m_calls; }
    // The name of the call that was failed, empty while none was.
    const std::string &failedCall() const { return m_failedCall; }

    int open(const char *path, int flags, mode_t mode) override;
    int flock(int fd, int operation) override;
    int fcntl(int fd, int command, struct ::flock *lock) override;
    int close(int fd) override;
    int fstat(int fd, struct stat *status) override;
    int stat(const char *path, struct stat *status) override;
    off_t lseek(int fd, off_t offset, int whence) override;
    ssize_t read(int fd, void *buffer, std::size_t count) override;
    ssize_t write(int fd, const void *buffer, std::size_t count) override;
    ssize_t pread(int fd, void *buffer, std::size_t count, off_t offset) override;
    ssize_t pwrite(int fd, const void *buffer, std::size_t count, off_t offset) override;
    int fsync(int fd) override;
    int fallocate(int fd, off_t offset, off_t length) override;
    int ftruncate(int fd, off_t length) override;
    int fchmod(int fd, mode_t mode) override;
    int mkdir(const char *path, mode_t mode) override;
    int rename(const char *from, const char *to) override;
    int unlink(const char *path) override;

private:
    // Counts a call; true (errno set) when this is the one to fail.
    bool fails(const char *name);

    long m_failAt;
    int m_error;
    long m_dieAt;
    long m_calls = 0;
    std::string m_failedCall;
};
