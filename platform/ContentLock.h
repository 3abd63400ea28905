#pragma once
// How a holder of a file (Sharing::ReadersBetweenWrites) and its readers take turns on the
// file's content: the holder writes only while it holds the content for writing, readers
// read only while they hold it for reading, so a reader sees the bytes before a write or
// after it, never a mix. Either waits a few seconds for the other, then gives up.
#include "platform/Phrase.h"
#include "platform/SystemIo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Holds the content of `file`, which its holder opened, for writing while it lives; then
// readers may come in again.
class ContentWriteLock {
public:
    explicit ContentWriteLock(FileHandle file);
    ~ContentWriteLock();
    ContentWriteLock(const ContentWriteLock &) = delete;
    ContentWriteLock &operator=(const ContentWriteLock &) = delete;

    // Whether the lock was got; else why not.
    bool Held() const { return m_failure.Empty(); }
    const Phrase &Failure() const { return m_failure; }
    // Keeps readers out until the file is closed: the content is a mix no reader may see
    // (a write that failed and could not be undone).
    void KeepReadersOut() { m_keep = true; }

private:
    FileHandle m_file;
    Phrase m_failure;
    bool m_keep = false;
};

// Lets readers in once the holder that opened `file` put right what it found (the lock
// keeps them out from the open on). Should the system refuse, readers stay out.
void LetReadersIn(FileHandle file);

// Reads the whole regular file at `path` under the content's read lock. `held` tells
// whether a holder that lets readers in had it open then: when none had, the file was read
// as it is, which may be a save cut short by a program that died (the holders' open puts
// such a file back). A file that cannot be opened, locked (EFileInUse) or read whole, or
// is larger than `limit`, raises.
std::vector<std::uint8_t> ReadBetweenWrites(const std::string &path, std::int64_t limit, bool &held);

} // namespace platform
