/*
 * Transfers of the chosen kind draw on one byte budget and fail once it is spent, while other
 * kinds go to the real system unchanged. The read and write overrides differ only in the kind and
 * the real call they hand to limited(). Writes at an offset also leave a mark that flush() looks
 * at to find the first flush after them.
 */
#include "FailingIo.h"

#include <algorithm>

using platform::FileHandle;
using platform::SystemError;

FailingIo::FailingIo(What what, std::size_t budget, platform::ErrorKind error)
    : m_what(what), m_budget(budget), m_error(SystemError::Of(error))
{
    platform::setSystemIo(this);
}

FailingIo::~FailingIo()
{
    platform::setSystemIo(nullptr);
}

std::size_t FailingIo::allowance(std::size_t count)
{
    // A transfer that exceeds the rest is shortened, not refused: with a budget of 10, two writes
    // of 6 bytes pass 6 and then 4, and the third fails.
    const std::size_t allowed = std::min(count, m_budget);
    m_budget -= allowed;
    return allowed;
}

template <typename Call> std::int64_t FailingIo::limited(What kind, std::size_t count, SystemError &error, Call call)
{
    if (m_what != kind)
        return call(count);
    const std::size_t allowed = allowance(count);
    if (allowed == 0) {
        error = m_error;
        return -1;
    }
    return call(allowed);
}

std::int64_t FailingIo::read(FileHandle file, void *buffer, std::size_t count, SystemError &error)
{
    return limited(What::Reads, count, error, [&](std::size_t n) { return SystemIo::read(file, buffer, n, error); });
}

std::int64_t FailingIo::write(FileHandle file, const void *buffer, std::size_t count, SystemError &error)
{
    return limited(What::Writes, count, error, [&](std::size_t n) { return SystemIo::write(file, buffer, n, error); });
}

std::int64_t FailingIo::readAt(FileHandle file, void *buffer, std::size_t count, std::int64_t offset,
                               SystemError &error)
{
    return limited(What::Reads, count, error,
                   [&](std::size_t n) { return SystemIo::readAt(file, buffer, n, offset, error); });
}

std::int64_t FailingIo::writeAt(FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                                SystemError &error)
{
    m_wroteInPlace = true;
    // With Writes chosen, write() and writeAt() share the budget. With InPlaceWrites, only this
    // method matches, so plain writes stay unlimited.
    return limited(m_what == What::InPlaceWrites ? What::InPlaceWrites : What::Writes, count, error,
                   [&](std::size_t n) { return SystemIo::writeAt(file, buffer, n, offset, error); });
}

bool FailingIo::flush(FileHandle file, SystemError &error)
{
    // Needs an earlier writeAt() and no earlier failure of this sort, so flushes before the first
    // write in place, and those after the failed one, go through.
    const bool firstInPlace = m_what == What::FirstFlushInPlace && m_wroteInPlace && !m_failedFlush;
    const bool fails = m_what == What::Flush || firstInPlace;
    m_failedFlush = m_failedFlush || firstInPlace;
    if (!fails)
        return SystemIo::flush(file, error);
    error = m_error;
    return false;
}
