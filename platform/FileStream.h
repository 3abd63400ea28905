#pragma once
// Streams over operating-system file handles.
//
// Transfers never raise: Read and Write return the number of bytes moved, which is
// less than asked for at the end of the file or when the system refuses (0 when
// nothing moved); LastError() then tells what the system said. The same holds
// for the size (-1), a seek (-1) and the other queries (false). There is no buffer of
// our own: every transfer goes to the system at once, at the current position. A
// position beyond the end is allowed and changes nothing until written.
#include "platform/SystemIo.h"

#include <cstdint>
#include <string>

namespace platform {

// The state of the file that `path` names now; false with `error` set when the system
// cannot tell (NotFound: no file has that name any more).
bool QueryPathState(const std::string &path, FileState &state, SystemError &error);

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// Open modes: an access mode ored with a share mode, or fmCreate.
constexpr std::uint16_t fmOpenRead = 0x0000;
constexpr std::uint16_t fmOpenWrite = 0x0001;
constexpr std::uint16_t fmOpenReadWrite = 0x0002;
constexpr std::uint16_t fmShareCompat = 0x0000; // shared with nobody, as fmShareExclusive
constexpr std::uint16_t fmShareExclusive = 0x0010;
constexpr std::uint16_t fmShareDenyWrite = 0x0020;
constexpr std::uint16_t fmShareDenyNone = 0x0040;
// Shared with nobody, but for readers between this holder's writes (ContentWriteLock.h).
constexpr std::uint16_t fmShareReadersBetweenWrites = 0x0050;
constexpr std::uint16_t fmCreate = 0xFF00; // create or empty the file, read and write, shared with nobody

class TStream {
public:
    TStream() = default;
    TStream(const TStream &) = delete;
    TStream &operator=(const TStream &) = delete;
    virtual ~TStream() = default;

    // The stream's length in bytes, -1 when the system cannot tell; the position is left as it was.
    virtual std::int64_t GetSize();
    virtual std::int32_t Read(void *buffer, std::int32_t count) = 0;
    virtual std::int32_t Write(const void *buffer, std::int32_t count) = 0;
    // Returns the new position, or -1 when the system refuses the move.
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

    std::int64_t Size() { return GetSize(); }
    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
};

class THandleStream : public TStream {
public:
    explicit THandleStream(FileHandle handle) : FHandle(handle) {}

    std::int32_t Read(void *buffer, std::int32_t count) override;
    std::int32_t Write(const void *buffer, std::int32_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    // One question to the system, not three seeks.
    std::int64_t GetSize() override;
    // Transfers at `offset` as Read and Write do at the position, in one system call
    // each, and leave the position where it was.
    std::int32_t ReadAt(std::int64_t offset, void *buffer, std::int32_t count);
    std::int32_t WriteAt(std::int64_t offset, const void *buffer, std::int32_t count);

    // Asks the system to put every written byte on the disk; false when it cannot.
    bool FlushToDisk();
    // The open file's identity, size and modification time; false when the system cannot tell.
    bool QueryState(FileState &state);
    // The same with what the file is, its owner and permissions.
    bool QueryInfo(FileInfo &info);
    FileHandle Handle() const { return FHandle; }
    // Grows the file to `size` with zero bytes, reserving the disk space first, so a full
    // disk refuses here and not in a later write; false when the system refuses.
    bool Extend(std::int64_t size);
    // Cuts the file (or grows it sparsely) to `size`; false when the system refuses.
    bool Truncate(std::int64_t size);
    // What the system said to the last refused transfer, seek or flush (None: nothing yet).
    const SystemError &LastError() const { return FLastError; }
    // Why the last transfer moved less than asked: the system's text, or, when the system
    // refused nothing, that the transfer ended early.
    Phrase Failure() const;

protected:
    FileHandle FHandle;
    SystemError FLastError;
};

class TFileStream : public THandleStream {
public:
    // Opens FileName with an open mode above. Failure raises EFOpenError (EFileInUse when
    // another opener's lock excludes it; EFCreateError for fmCreate) naming the full path
    // and the reason; nothing stays open then, and nothing is created except by fmCreate.
    TFileStream(const std::string &FileName, std::uint16_t Mode);
    ~TFileStream() override;

    // The name expanded to an absolute, lexically normal path.
    const std::string &FullPath() const { return FFullPath; }

private:
    std::string FFullPath;
};

} // namespace platform
