// The system calls of POSIX systems behind the platform layer's seam.
#include "platform/SystemIo.h"

#include "platform/EnumTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SystemError SystemError::FromCode(int code)
{
    switch (code) {
    case 0:
        return {0, ErrorKind::None};
    case ENOENT:
        return {code, ErrorKind::NotFound};
    case ENOTDIR:
        return {code, ErrorKind::NotFolder};
    case EISDIR:
        return {code, ErrorKind::IsFolder};
    case EEXIST:
        return {code, ErrorKind::AlreadyExists};
    case EINTR:
        return {code, ErrorKind::Interrupted};
    // What flock with LOCK_NB reports when another opener's lock excludes ours.
    case EWOULDBLOCK:
        return {code, ErrorKind::InUse};
    case ENOSPC:
        return {code, ErrorKind::NoSpace};
    case EIO:
        return {code, ErrorKind::DeviceError};
    default:
        return {code, ErrorKind::Other};
    }
}

SystemError SystemError::Of(ErrorKind kind)
{
    // EPERM has no case of its own in FromCode, so it comes back as ErrorKind::Other.
    static constexpr int codes[] = {0, EPERM, ENOENT, ENOTDIR, EISDIR, EEXIST, EINTR, EWOULDBLOCK, ENOSPC, EIO};
    return FromCode(EntryFor<ErrorKind::DeviceError>(codes, kind));
}

std::string SystemError::Text() const
{
    char buffer[256] = {};
    // The GNU strerror_r returns the text, which may or may not be the buffer.
    return strerror_r(Code, buffer, sizeof buffer);
}

namespace {

int fd(FileHandle file)
{
    return static_cast<int>(file);
}

// The result of a call that reports -1 and errno, with the error taken when it failed.
template <typename T> T reported(T result, SystemError &error)
{
    // errno must be read before another call can change it. On success `error` is left as it was,
    // so callers look at the result first.
    if (result < 0)
        error = SystemError::FromCode(errno);
    return result;
}

// For calls that return 0 or -1. A positive result would count as a failure with no error taken,
// so calls that return counts or positions go through `reported` instead.
bool succeeded(int result, SystemError &error)
{
    return reported(result, error) == 0;
}

int openFlags(const OpenRequest &request)
{
    static constexpr int access[] = {O_RDONLY, O_WRONLY, O_RDWR};
    // O_EXCL makes the check for the name and the creation one step, so of two programs creating
    // the same name only one succeeds.
    static constexpr int creation[] = {0, O_CREAT, O_CREAT | O_EXCL, O_CREAT | O_TRUNC};
    // The access and creation asked for are ignored: a folder cannot be opened for writing, and a
    // descriptor for reading is enough for fsync.
    if (request.folder)
        return O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    // Without waiting: a named pipe would block the open until a writer comes. Callers
    // keep only regular files, and on them O_NONBLOCK changes nothing.
    return EntryFor<Access::ReadWrite>(access, request.access) |
           EntryFor<Creation::CreateOrEmpty>(creation, request.creation) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
           (request.noFollow ? O_NOFOLLOW : 0);
}

FileKind kindOf(mode_t mode)
{
    return S_ISREG(mode)    ? FileKind::Regular
           : S_ISDIR(mode)  ? FileKind::Folder
           : S_ISFIFO(mode) ? FileKind::NamedPipe
           : S_ISSOCK(mode) ? FileKind::Socket
           : S_ISCHR(mode)  ? FileKind::CharacterDevice
           : S_ISBLK(mode)  ? FileKind::BlockDevice
                            : FileKind::Other;
}

FileInfo infoOf(const struct stat &status)
{
    // Seconds and the nanosecond part become one number: 2 s and 5 ns give 2000000005.
    const FileState state{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                          static_cast<std::int64_t>(status.st_size),
                          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
    return {state,
            kindOf(status.st_mode),
            static_cast<std::uint32_t>(status.st_mode & 07777),
            static_cast<std::int64_t>(status.st_uid),
            static_cast<std::uint32_t>(status.st_nlink),
            static_cast<std::int64_t>(status.st_gid)};
}

} // namespace

FileHandle SystemIo::open(const std::string &path, const OpenRequest &request, SystemError &error)
{
    // The mode counts only when the open creates the file, and the process's umask still takes
    // bits away from it. `request.sharing` has no effect here: the caller has to follow with
    // `lock`. A failed open returns -1, which is NoHandle.
    return reported<FileHandle>(::open(path.c_str(), openFlags(request), request.ownerOnly ? 0600 : 0666), error);
}

bool LocksAfterOpen()
{
    return true;
}

bool HasPermissionBits()
{
    return true;
}

namespace {

// The byte on which holders that let readers in keep each other out: far beyond the end of
// any file, and below the largest offset every system takes. The content is all below it.
constexpr off_t HoldersByte = off_t{1} << 62;

struct ::flock rangeLock(short type, off_t start, off_t length)
{
    // Zeroed first because the F_OFD_ commands refuse a range whose l_pid is not 0.
    struct ::flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length; // 0: however far the file grows
    return range;
}

// The lock belongs to the open file description, so closing another descriptor of the same file
// does not drop it, as it would an ordinary fcntl lock. Setting a range this handle already holds
// changes its type in place.
bool setRecordLock(FileHandle file, struct ::flock range, SystemError &error)
{
    if (::fcntl(fd(file), F_OFD_SETLK, &range) == 0)
        return true;
    error = SystemError::FromCode(errno);
    // Systems may report a conflicting lock with either number, and FromCode alone would turn
    // EACCES into Other. Only the kind is changed; the code stays what the system gave.
    if (errno == EAGAIN || errno == EACCES)
        error.Kind = ErrorKind::InUse;
    return false;
}

bool recordLocks(FileHandle file, Sharing sharing, bool writable, SystemError &error)
{
    // A write lock needs a descriptor open for writing, so a handle that can only read takes a
    // read lock even when it wants nobody else in.
    const short holding = sharing != Sharing::Readers && writable ? F_WRLCK : F_RDLCK;
    if (sharing != Sharing::ReadersBetweenWrites)
        return setRecordLock(file, rangeLock(holding, 0, 0), error);
    // The two ranges meet without overlapping: the content is bytes 0 to 2^62 - 1, the holders'
    // byte is 2^62. If the second is refused the first is still held, and `lock` gives it back.
    return setRecordLock(file, rangeLock(holding, HoldersByte, 1), error) &&
           setRecordLock(file, rangeLock(holding, 0, HoldersByte), error);
}

} // namespace

bool SystemIo::lock(FileHandle file, Sharing sharing, bool writable, SystemError &error)
{
    if (sharing == Sharing::Everyone)
        return true;
    // NobodyButOurRename is the same as Nobody here, since POSIX locks do not hinder a rename.
    const bool exclusive = sharing != Sharing::Readers;
    if (!succeeded(::flock(fd(file), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB), error))
        return false;
    if (recordLocks(file, sharing, writable, error))
        return true;
    // All or nothing: length 0 reaches past the holders' byte, so this also frees a first range
    // taken before the second was refused. The results are not looked at, which keeps in `error`
    // the reason for the refusal.
    struct ::flock all = rangeLock(F_UNLCK, 0, 0);
    ::fcntl(fd(file), F_OFD_SETLK, &all);
    ::flock(fd(file), LOCK_UN);
    return false;
}

bool SystemIo::lockContent(FileHandle file, ContentUse use, SystemError &error)
{
    // The range stops just below the holders' byte, so giving the content back for reading leaves
    // the holder's claim in place for queryHolder to see.
    return setRecordLock(file, rangeLock(use == ContentUse::Writing ? F_WRLCK : F_RDLCK, 0, HoldersByte), error);
}

bool SystemIo::queryHolder(FileHandle file, bool &held, SystemError &error)
{
    // Nothing is locked: F_OFD_GETLK only asks whether this lock could be taken, and sets l_type
    // to F_UNLCK if so. Asking for a write lock makes a holder's read lock show as well. The
    // handle's own locks never conflict with it, so a holder asking through its own handle does
    // not see itself, while another opener's whole-file record lock covers the byte and counts as
    // held.
    struct ::flock range = rangeLock(F_WRLCK, HoldersByte, 1);
    if (!succeeded(::fcntl(fd(file), F_OFD_GETLK, &range), error))
        return false;
    held = range.l_type != F_UNLCK;
    return true;
}

bool SystemIo::close(FileHandle file, SystemError &error)
{
    // Not to be repeated after Interrupted: the descriptor's number may already belong to another
    // file.
    return succeeded(::close(fd(file)), error);
}

bool SystemIo::queryFile(FileHandle file, FileInfo &info, SystemError &error)
{
    struct stat status {};
    if (!succeeded(::fstat(fd(file), &status), error))
        return false;
    info = infoOf(status);
    return true;
}

bool SystemIo::queryPath(const std::string &path, FileInfo &info, SystemError &error)
{
    // stat follows symbolic links, so the answer describes the link's target. On failure `info`
    // keeps its old value.
    struct stat status {};
    if (!succeeded(::stat(path.c_str(), &status), error))
        return false;
    info = infoOf(status);
    return true;
}

std::int64_t SystemIo::seek(FileHandle file, std::int64_t offset, SeekFrom from, SystemError &error)
{
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END, SEEK_DATA, SEEK_HOLE};
    // lseek moves the position even when the caller only wants to find data. In a file of 100
    // bytes with a hole from 40 on, Data from 50 fails with ENXIO and the second seek gives 100;
    // ENXIO for Hole is passed on as an error.
    const off_t position = ::lseek(fd(file), offset, EntryFor<SeekFrom::Hole>(whence, from));
    // No data at or after the offset: the next data is at the end.
    if (position < 0 && errno == ENXIO && from == SeekFrom::Data)
        return reported<std::int64_t>(::lseek(fd(file), 0, SEEK_END), error);
    return reported<std::int64_t>(position, error);
}

std::int64_t SystemIo::read(FileHandle file, void *buffer, std::size_t count, SystemError &error)
{
    // One call, one transfer: fewer bytes than `count` may move, and an interrupted call comes
    // back as Interrupted, so repeating is up to the caller.
    return reported<std::int64_t>(::read(fd(file), buffer, count), error);
}

std::int64_t SystemIo::write(FileHandle file, const void *buffer, std::size_t count, SystemError &error)
{
    return reported<std::int64_t>(::write(fd(file), buffer, count), error);
}

std::int64_t SystemIo::readAt(FileHandle file, void *buffer, std::size_t count, std::int64_t offset, SystemError &error)
{
    return reported<std::int64_t>(::pread(fd(file), buffer, count, offset), error);
}

std::int64_t SystemIo::writeAt(FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                               SystemError &error)
{
    return reported<std::int64_t>(::pwrite(fd(file), buffer, count, offset), error);
}

bool SystemIo::flush(FileHandle file, SystemError &error)
{
    return succeeded(::fsync(fd(file)), error);
}

bool SystemIo::reserve(FileHandle file, std::int64_t offset, std::int64_t length, SystemError &error)
{
    // posix_fallocate returns its error rather than setting errno.
    const int result = ::posix_fallocate(fd(file), offset, length);
    // The number returned goes straight to FromCode, so a full disk (ENOSPC) is reported as
    // NoSpace.
    if (result != 0)
        error = SystemError::FromCode(result);
    return result == 0;
}

bool SystemIo::resize(FileHandle file, std::int64_t length, SystemError &error)
{
    return succeeded(::ftruncate(fd(file), length), error);
}

bool SystemIo::setPermissions(FileHandle file, std::uint32_t permissions, SystemError &error)
{
    // Unlike the mode given at the open, these bits are not cut by the umask.
    return succeeded(::fchmod(fd(file), static_cast<mode_t>(permissions)), error);
}

bool SystemIo::setOwner(FileHandle file, std::int64_t owner, std::int64_t group, SystemError &error)
{
    // An owner or group of -1, FileInfo's default, leaves that one unchanged. A change of owner
    // may clear the set-user-ID and set-group-ID bits, so permissions that include them must be
    // set afterwards.
    return succeeded(::fchown(fd(file), static_cast<uid_t>(owner), static_cast<gid_t>(group)), error);
}

bool SystemIo::makeFolder(const std::string &path, SystemError &error)
{
    return succeeded(::mkdir(path.c_str(), 0777), error);
}

bool SystemIo::rename(const std::string &from, const std::string &to, FileHandle &, SystemError &error)
{
    // The held target stays open and its handle untouched: POSIX replaces the name while the old
    // file lives on for whoever has it open. Both paths must be on the same file system.
    return succeeded(std::rename(from.c_str(), to.c_str()), error);
}

bool SystemIo::remove(const std::string &path, SystemError &error)
{
    // Takes away a name, not a folder; the content stays until the last name and the last open
    // descriptor are gone.
    return succeeded(::unlink(path.c_str()), error);
}

std::int64_t SystemIo::userId()
{
    // The effective user, whose number new files normally get as their owner.
    return static_cast<std::int64_t>(::geteuid());
}

std::int64_t SystemIo::secondsNow()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace platform
