#pragma once
// System calls that fail on purpose, with a chosen error: after `budget` bytes of reads or
// writes have gone through (InPlaceWrites: of writes at an offset, as a save writes the
// game file), or at every flush, or only at the first flush that follows a write in place
// (the flush of the game file in a save). Installed for its lifetime.
#include "platform/SystemIo.h"

#include <cstddef>
#include <string>

// The system's text for an error of this kind, as the messages show it.
inline std::string textOf(platform::ErrorKind kind)
{
    return platform::SystemError::Of(kind).Text();
}

class FailingIo : public platform::SystemIo {
public:
    enum class What { Reads, Writes, InPlaceWrites, Flush, FirstFlushInPlace };

    FailingIo(What what, std::size_t budget, platform::ErrorKind error = platform::ErrorKind::DeviceError);
    ~FailingIo() override;

    std::int64_t read(platform::FileHandle file, void *buffer, std::size_t count,
                      platform::SystemError &error) override;
    std::int64_t write(platform::FileHandle file, const void *buffer, std::size_t count,
                       platform::SystemError &error) override;
    std::int64_t readAt(platform::FileHandle file, void *buffer, std::size_t count, std::int64_t offset,
                        platform::SystemError &error) override;
    std::int64_t writeAt(platform::FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                         platform::SystemError &error) override;
    bool flush(platform::FileHandle file, platform::SystemError &error) override;

private:
    std::size_t allowance(std::size_t count);
    // Runs `call(bytes)` for what the budget still allows of a transfer of `kind`.
    template <typename Call>
    std::int64_t limited(What kind, std::size_t count, platform::SystemError &error, Call call);

    What m_what;
    std::size_t m_budget;
    platform::SystemError m_error;
    bool m_wroteInPlace = false;
    bool m_failedFlush = false;
};
