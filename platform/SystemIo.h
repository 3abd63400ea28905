#pragma once
// The system calls made on files the programs open, on folders and on processes, in the
// platform layer's own types:
// one implementation per system (posix/, win32/), chosen when the programs are built.
// Tests put an implementation in place that fails chosen calls, to see how every caller
// handles each refusal.
//
// Every call reports a refusal the same way: false, NoHandle or -1, with what the system
// said in `error`. Sizes and offsets are 64 bits on every system.
#include "platform/FolderSearch.h"
#include "platform/SystemError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An open file: a descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;
constexpr FileHandle NoHandle = -1;

// What tells one file from another, and whether it changed since it was last looked at.
// The identity is the device and inode on POSIX, the volume serial number and file
// index on Windows.
struct FileState {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0; // modification time, nanoseconds since 1970

    bool SameFile(const FileState &other) const { return Device == other.Device && Inode == other.Inode; }
    bool operator==(const FileState &) const = default;
};

enum class FileKind { Regular, Folder, NamedPipe, Socket, CharacterDevice, BlockDevice, Other };

struct FileInfo {
    FileState State;
    FileKind Kind = FileKind::Other;
    std::uint32_t Permissions = 0; // the POSIX permission bits (07777); 0 on Windows
    std::int64_t Owner = -1;       // the owning user's number on POSIX; -1 on Windows
    std::uint32_t Links = 1;       // the names the file has
    std::int64_t Group = -1;       // the owning group's number on POSIX; -1 on Windows
};

enum class Access { Read, Write, ReadWrite };
enum class Creation {
    OpenExisting,
    OpenOrCreate,
    CreateNew,     // refused when the name is taken
    CreateOrEmpty, // an existing file is cut to nothing at the open
};
// What other openers may do while the file is open. On POSIX this is the lock taken
// after the open (LockWholeFile); on Windows it is the open's share mode.
enum class Sharing {
    Everyone,
    Readers,
    Nobody,
    NobodyButOurRename, // as Nobody, but the holder may still rename a file over it
    // As Nobody, but for readers that take the content's read lock (lockContent): they may
    // read once the holder gives the content back for reading, and until it takes it for
    // writing again (ContentLock.h). Windows has no such lock: there it is Nobody.
    ReadersBetweenWrites,
};

// What a content lock is taken for: reading keeps writers out, writing everyone else.
enum class ContentUse { Reading, Writing };

struct OpenRequest {
    Access access = Access::Read;
    Creation creation = Creation::OpenExisting;
    Sharing sharing = Sharing::Everyone;
    bool folder = false;    // opens a folder, to flush its entries
    bool noFollow = false;  // a symbolic link in the file's place is refused
    bool ownerOnly = false; // a file it creates may be read and written by its owner alone
};

// Data and Hole: the start of the first data (or hole) at or after the offset; the end of
// the file counts as a hole, and Data gives the end when no data follows. A system that
// keeps no holes has data everywhere.
enum class SeekFrom { Beginning, Current, End, Data, Hole };

class SystemIo {
public:
    virtual ~SystemIo() = default;
    virtual FileHandle open(const std::string &path, const OpenRequest &request, SystemError &error);
    // Keeps other openers out as `sharing` asks (nothing to do for Everyone), without
    // waiting: InUse when another opener's lock excludes ours. On POSIX a whole-file flock,
    // which the other program of the pair takes, and beside it an open-file-description
    // record lock, which programs locking with fcntl or lockf see (an exclusive lock on a
    // handle that cannot write is a read lock towards them). On Windows the open's share
    // mode has done it all: no call is made (see LocksAfterOpen).
    // ReadersBetweenWrites takes the flock and, in place of the whole-file record lock, one
    // on a single byte far beyond any file's end (which every whole-file locker still meets,
    // and by which holders keep each other out) and one on the content below it, which the
    // holder gives back for reading (lockContent) once it put right what it found.
    virtual bool lock(FileHandle file, Sharing sharing, bool writable, SystemError &error);
    // Takes the record lock on the content (every byte below the holders' byte) for `use`,
    // or changes the one this handle holds to it, without waiting: InUse while another
    // opener's lock excludes it. A failed change leaves the lock held as it was. Windows:
    // no call, true.
    virtual bool lockContent(FileHandle file, ContentUse use, SystemError &error);
    // Whether a holder that lets readers in between its writes (ReadersBetweenWrites) has
    // the file open now (`held`). Windows: no call, never held.
    virtual bool queryHolder(FileHandle file, bool &held, SystemError &error);
    // The handle is gone even when the system reports an error.
    virtual bool close(FileHandle file, SystemError &error);
    virtual bool queryFile(FileHandle file, FileInfo &info, SystemError &error);
    virtual bool queryPath(const std::string &path, FileInfo &info, SystemError &error);
    virtual std::int64_t seek(FileHandle file, std::int64_t offset, SeekFrom from, SystemError &error);
    // Transfers at the position: the count moved (0 at the end), or -1.
    virtual std::int64_t read(FileHandle file, void *buffer, std::size_t count, SystemError &error);
    virtual std::int64_t write(FileHandle file, const void *buffer, std::size_t count, SystemError &error);
    // Transfers at `offset`, the position left as it was.
    virtual std::int64_t readAt(FileHandle file, void *buffer, std::size_t count, std::int64_t offset,
                                SystemError &error);
    virtual std::int64_t writeAt(FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                                 SystemError &error);
    // Puts every written byte on the disk (and, for a folder, its entries).
    virtual bool flush(FileHandle file, SystemError &error);
    // Flushes each of `files` as flush does, all at once, so that their waits for the disk
    // overlap. `flushed[i]` tells whether `files[i]` was flushed, `errors[i]` why not. The
    // system's own flushes them in threads of their own; a class that stands in for the
    // system sees each one through its own flush, in turn.
    void flushTogether(const std::vector<FileHandle> &files, std::vector<bool> &flushed,
                       std::vector<SystemError> &errors);
    // Reserves and zero-fills [offset, offset + length), growing the file as needed.
    virtual bool reserve(FileHandle file, std::int64_t offset, std::int64_t length, SystemError &error);
    // Cuts the file, or grows it with zero bytes, to `length`.
    virtual bool resize(FileHandle file, std::int64_t length, SystemError &error);
    // Sets the POSIX permission bits; Windows has none to set and succeeds without a call
    // (see HasPermissionBits).
    virtual bool setPermissions(FileHandle file, std::uint32_t permissions, SystemError &error);
    // Gives the file (or folder) to another owning user and group, as FileInfo numbers
    // them; Windows has no such owners here and succeeds without a call.
    virtual bool setOwner(FileHandle file, std::int64_t owner, std::int64_t group, SystemError &error);
    virtual bool makeFolder(const std::string &path, SystemError &error);
    // Renames `from` to `to`, replacing a file of that name in one step. `heldTarget` is
    // the caller's own handle on the file `to` names (NoHandle: none): a system that
    // cannot rename over a file open anywhere (Windows before POSIX renames) closes it
    // first and sets it to NoHandle.
    virtual bool rename(const std::string &from, const std::string &to, FileHandle &heldTarget, SystemError &error);
    virtual bool remove(const std::string &path, SystemError &error);
    // The number of the user running the program, as FileInfo's Owner gives it (-1 on Windows).
    virtual std::int64_t userId();
    // The clock: seconds since 1970, UTC.
    virtual std::int64_t secondsNow();
    // The entries of `folder` ("" for the current one) whose names match `mask` and that
    // are regular files or folders (or links to one), with their attributes, in the system's
    // order; nothing when the folder cannot be read. "." and ".." are left out. With
    // `withReadOnly`, the read-only attribute is looked up where the listing does not tell it.
    virtual std::optional<std::vector<TSearchRec>> listFolder(const std::string &folder, const std::string &mask,
                                                              bool withReadOnly);
    // The number of the running process; whether a process with a number runs now (or may:
    // one we may not see counts).
    virtual long processId();
    virtual bool processRuns(long pid);
};

// Whether the system locks a file by calls of its own after the open (POSIX), rather than
// by the open's share mode (Windows); whether its files have permission bits to set.
bool LocksAfterOpen();
bool HasPermissionBits();

// The implementation in use; the real system calls unless a test replaced it.
SystemIo &systemIo();

// Puts `io` in place (nullptr restores the real system calls). The caller keeps ownership.
void setSystemIo(SystemIo *io);

} // namespace platform
