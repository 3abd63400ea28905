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

ssize_t FailingIo::read(int fd, void *buffer, std::size_t count)
{
    if (m_what != What::Reads)
        return ::read(fd, buffer, count);
    const std::size_t allowed = allowance(count);
    if (allowed == 0) {
        errno = m_error;
        return -1;
    }
    return ::read(fd, buffer, allowed);
}

ssize_t FailingIo::write(int fd, const void *buffer, std::size_t count)
{
    if (m_what != What::Writes)
        return ::write(fd, buffer, count);
    const std::size_t allowed = allowance(count);
    if (allowed == 0) {
        errno = m_error;
        return -1;
    }
    return ::write(fd, buffer, allowed);
}

int FailingIo::fsync(int fd)
{
    const bool fails = m_what == What::Flush || (m_what == What::FirstFlush && m_flushes++ == 0);
    if (!fails)
        return ::fsync(fd);
    errno = m_error;
    return -1;
}
