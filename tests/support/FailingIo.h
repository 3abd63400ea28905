#pragma once
// System calls that fail on purpose: after `budget` bytes of reads or writes have gone
// through, or at every flush, or at the first flush only, with a chosen error number.
// Installed for its lifetime.
#include "platform/SystemIo.h"

#include <cerrno>
#include <cstddef>

class FailingIo : public platform::SystemIo {
public:
    enum class What { Reads, Writes, Flush, FirstFlush };

    FailingIo(What what, std::size_t budget, int error = EIO);
    ~FailingIo() override;

    ssize_t read(int fd, void *buffer, std::size_t count) override;
    ssize_t write(int fd, const void *buffer, std::size_t count) override;
    ssize_t pread(int fd, void *buffer, std::size_t count, off_t offset) override;
    ssize_t pwrite(int fd, const void *buffer, std::size_t count, off_t offset) override;
    int fsync(int fd) override;

private:
    std::size_t allowance(std::size_t count);
    // Runs `call(bytes)` for what the budget still allows of a transfer of `kind`.
    template <typename Call> ssize_t limited(What kind, std::size_t count, Call call);

    What m_what;
    std::size_t m_budget;
    int m_error;
    int m_flushes = 0;
};
