#pragma once
// System calls that fail on purpose, with a chosen error number: after `budget` bytes of
// reads or writes have gone through (InPlaceWrites: of writes at an offset, pwrite, as a
// save writes the game file), or at every flush, or only at the first flush that
// follows a write in place (the flush of the game file in a save). Installed for its lifetime.
#include "platform/SystemIo.h"

#include <cerrno>
#include <cstddef>

class FailingIo : public platform::SystemIo {
public:
    enum class What { Reads, Writes, InPlaceWrites, Flush, FirstFlushInPlace };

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
    bool m_wroteInPlace = false;
    bool m_failedFlush = false;
};
