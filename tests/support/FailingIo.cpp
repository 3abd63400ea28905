#include "FailingIo.h"

#include <algorithm>
#include <unistd.h>

FailingIo::FailingIo(What what, std::size_t budget, int error) : m_what(what), m_budget(budget), m_error(error)
{
    platform::setSystemIo(this);
}

FailingIo::~FailingIo()
{
    platform::setSystemIo(nullptr);
}

std::size_t FailingIo::allowance(std::size_t count)
{
    const std::size_t allowed = std::min(count, m_budget);
    m_budget -= allowed;
    return allowed;
}

template <typename Call> ssize_t FailingIo::limited(What kind, std::size_t count, Call call)
{
    if (m_what != kind)
        return call(count);
    const std::size_t allowed = allowance(count);
    if (allowed == 0) {
        errno = m_error;
        return -1;
    }
    return call(allowed);
}

ssize_t FailingIo::read(int fd, void *buffer, std::size_t count)
{
    return limited(What::Reads, count, [&](std::size_t n) { return ::read(fd, buffer, n); });
}

ssize_t FailingIo::write(int fd, const void *buffer, std::size_t count)
{
    return limited(What::Writes, count, [&](std::size_t n) { return ::write(fd, buffer, n); });
}

ssize_t FailingIo::pread(int fd, void *buffer, std::size_t count, off_t offset)
{
    return limited(What::Reads, count, [&](std::size_t n) { return ::pread(fd, buffer, n, offset); });
}

ssize_t FailingIo::pwrite(int fd, const void *buffer, std::size_t count, off_t offset)
{
    m_wroteInPlace = true;
    return limited(m_what == What::InPlaceWrites ? What::InPlaceWrites : What::Writes, count,
                   [&](std::size_t n) { return ::pwrite(fd, buffer, n, offset); });
}

int FailingIo::fsync(int fd)
{
    const bool firstInPlace = m_what == What::FirstFlushInPlace && m_wroteInPlace && !m_failedFlush;
    const bool fails = m_what == What::Flush || firstInPlace;
    m_failedFlush = m_failedFlush || firstInPlace;
    if (!fails)
        return ::fsync(fd);
    errno = m_error;
    return -1;
}
