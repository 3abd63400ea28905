#include "platform/ContentLock.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

// Longer than any save takes to write and flush a game file; a reader holds the content
// only while it reads.
constexpr std::chrono::seconds WriterWaits{2};
constexpr std::chrono::seconds ReaderWaits{5};

// Takes the content lock for `use`, trying again while another opener's lock excludes it,
// for at most `wait`.
bool takeContent(FileHandle file, ContentUse use, std::chrono::seconds wait, SystemError &error)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    while (!systemIo().lockContent(file, use, error)) {
        if (!error.Is(ErrorKind::InUse) || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return true;
}

} // namespace

ContentWriteLock::ContentWriteLock(FileHandle file) : m_file(file)
{
    SystemError error;
    if (!takeContent(file, ContentUse::Writing, WriterWaits, error))
        m_failure = Refusal(error);
}

ContentWriteLock::~ContentWriteLock()
{
    if (Held() && !m_keep)
        LetReadersIn(m_file);
}

void LetReadersIn(FileHandle file)
{
    SystemError ignored; // the content stays held for writing: readers wait, then give up
    systemIo().lockContent(file, ContentUse::Reading, ignored);
}

std::vector<std::uint8_t> ReadBetweenWrites(const std::string &path, std::int64_t limit, bool &held)
{
    const std::string fullPath = ExpandFileName(path);
    FileInfo info;
    SystemError error;
    Phrase refusal;
    const OwnedHandle file = OpenRegularFile(path, {Access::Read}, info, error, refusal);
    if (!file.isOpen())
        throw EFOpenError(fullPath, refusal);
    if (!takeContent(file.handle(), ContentUse::Reading, ReaderWaits, error)) {
        if (error.Is(ErrorKind::InUse))
            throw EFileInUse(fullPath, Refusal(error));
        throw EFOpenError(fullPath, Refusal(error));
    }
    SystemError queryError;
    if (!systemIo().queryHolder(file.handle(), held, queryError))
        throw EReadError(fullPath, queryError.Said());
    THandleStream stream(file.handle());
    if (!stream.QueryInfo(info))
        throw EReadError(fullPath, stream.Failure());
    if (info.State.Size > limit)
        throw EReadError(fullPath, SMITH_PHRASE("Messages", "It holds more than %1 bytes").Arg(limit));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.State.Size));
    const auto count = static_cast<std::int32_t>(bytes.size());
    if (stream.ReadAt(0, bytes.data(), count) != count)
        throw EReadError(fullPath, stream.Failure());
    return bytes;
}

} // namespace platform
