/*
 * Each override first gives its call's name to one shared counter, and the real SystemIo method
 * runs only if the counter lets the call through. All kinds of call share that count, so a
 * scenario's calls are numbered in the order it makes them. A refused call returns the failure
 * value of its own type: NoHandle, false or -1. A run with failAt 0 yields the total from calls(),
 * and later runs can then fail each number from 1 up to it.
 */
#include "CallFailingIo.h"

using platform::FileHandle;
using platform::SystemError;

CallFailingIo::CallFailingIo(long failAt, platform::ErrorKind error, long dieAt)
    : m_failAt(failAt), m_error(SystemError::Of(error)), m_dieAt(dieAt)
{
    // The initialisers have already set the members that fails() reads when the first call can
    // arrive.
    platform::setSystemIo(this);
}

CallFailingIo::~CallFailingIo()
{
    // An object installed before this one is not put back, so two of them must not be nested.
    platform::setSystemIo(nullptr);
}

// With failAt 3 and dieAt 5, calls 1, 2 and 4 go through, call 3 gets the chosen error, and call 5
// and later ones get DeviceError.
bool CallFailingIo::fails(const char *name, SystemError &error)
{
    // Counted before the checks, so a refused call uses up a number too.
    ++m_calls;
    // Tested before failAt: when both name the same call, the device error wins and failedCall()
    // stays empty.
    if (m_dieAt != 0 && m_calls >= m_dieAt) {
        error = SystemError::Of(platform::ErrorKind::DeviceError);
        return true;
    }
    // Equality makes the failure happen once: a retry has the next number and passes. The count is
    // at least 1 here, so failAt 0 matches nothing.
    if (m_calls != m_failAt)
        return false;
    m_failedCall = name;
    error = m_error;
    return true;
}

FileHandle CallFailingIo::open(const std::string &path, const platform::OpenRequest &request, SystemError &error)
{
    return fails("open", error) ? platform::NoHandle : SystemIo::open(path, request, error);
}

bool CallFailingIo::lock(FileHandle file, platform::Sharing sharing, bool writable, SystemError &error)
{
    // These requests go straight on without taking a number, which keeps the count to calls that
    // reach the system.
    if (!platform::LocksAfterOpen() || sharing == platform::Sharing::Everyone)
        return SystemIo::lock(file, sharing, writable, error);
    // The && stops at a refusal, so the real lock is not taken when the result is false.
    return !fails("lock", error) && SystemIo::lock(file, sharing, writable, error);
}

bool CallFailingIo::lockContent(FileHandle file, platform::ContentUse use, SystemError &error)
{
    if (!platform::LocksAfterOpen())
        return SystemIo::lockContent(file, use, error);
    return !fails("lockContent", error) && SystemIo::lockContent(file, use, error);
}

bool CallFailingIo::queryHolder(FileHandle file, bool &held, SystemError &error)
{
    if (!platform::LocksAfterOpen())
        return SystemIo::queryHolder(file, held, error);
    return !fails("queryHolder", error) && SystemIo::queryHolder(file, held, error);
}

bool CallFailingIo::close(FileHandle file, SystemError &error)
{
    // The system closes the handle even when it reports an error.
    const bool failing = fails("close", error);
    // The real close writes its own outcome into `error`, so the refusal is kept aside and put
    // back afterwards.
    const SystemError failure = error;
    SystemIo::close(file, error);
    error = failure;
    return !failing;
}

bool CallFailingIo::queryFile(FileHandle file, platform::FileInfo &info, SystemError &error)
{
    // The name recorded is that of the POSIX call, not of the method, so failedCall() gives
    // "fstat" here.
    return !fails("fstat", error) && SystemIo::queryFile(file, info, error);
}

bool CallFailingIo::queryPath(const std::string &path, platform::FileInfo &info, SystemError &error)
{
    return !fails("stat", error) && SystemIo::queryPath(path, info, error);
}

std::int64_t CallFailingIo::seek(FileHandle file, std::int64_t offset, platform::SeekFrom from, SystemError &error)
{
    return fails("lseek", error) ? -1 : SystemIo::seek(file, offset, from, error);
}

std::int64_t CallFailingIo::read(FileHandle file, void *buffer, std::size_t count, SystemError &error)
{
    // A refused read leaves the buffer and the file position as they were.
    return fails("read", error) ? -1 : SystemIo::read(file, buffer, count, error);
}

std::int64_t CallFailingIo::write(FileHandle file, const void *buffer, std::size_t count, SystemError &error)
{
    return fails("write", error) ? -1 : SystemIo::write(file, buffer, count, error);
}

std::int64_t CallFailingIo::readAt(FileHandle file, void *buffer, std::size_t count, std::int64_t offset,
                                   SystemError &error)
{
    return fails("pread", error) ? -1 : SystemIo::readAt(file, buffer, count, offset, error);
}

std::int64_t CallFailingIo::writeAt(FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                                    SystemError &error)
{
    return fails("pwrite", error) ? -1 : SystemIo::writeAt(file, buffer, count, offset, error);
}

bool CallFailingIo::flush(FileHandle file, SystemError &error)
{
    return !fails("fsync", error) && SystemIo::flush(file, error);
}

bool CallFailingIo::reserve(FileHandle file, std::int64_t offset, std::int64_t length, SystemError &error)
{
    return !fails("fallocate", error) && SystemIo::reserve(file, offset, length, error);
}

bool CallFailingIo::resize(FileHandle file, std::int64_t length, SystemError &error)
{
    return !fails("ftruncate", error) && SystemIo::resize(file, length, error);
}

bool CallFailingIo::setPermissions(FileHandle file, std::uint32_t permissions, SystemError &error)
{
    if (!platform::HasPermissionBits())
        return SystemIo::setPermissions(file, permissions, error);
    return !fails("fchmod", error) && SystemIo::setPermissions(file, permissions, error);
}

bool CallFailingIo::makeFolder(const std::string &path, SystemError &error)
{
    return !fails("mkdir", error) && SystemIo::makeFolder(path, error);
}

bool CallFailingIo::rename(const std::string &from, const std::string &to, FileHandle &heldTarget, SystemError &error)
{
    // On a refusal both paths and `heldTarget` stay untouched.
    return !fails("rename", error) && SystemIo::rename(from, to, heldTarget, error);
}

bool CallFailingIo::remove(const std::string &path, SystemError &error)
{
    return !fails("unlink", error) && SystemIo::remove(path, error);
}
