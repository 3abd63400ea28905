// The calls of Windows behind the platform layer's seam. Every path is UTF-8 text,
// widened for the wide calls. Other openers are kept out by the open's share mode, so
// the lock calls have nothing left to do.
#include "platform/SystemIo.h"

#include "platform/EnumTable.h"
#include "platform/win32/Wide.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>
#include <windows.h>

namespace platform {

SystemError SystemError::FromCode(int code)
{
    switch (code) {
    case ERROR_SUCCESS:
        return {code, ErrorKind::None};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return {code, ErrorKind::NotFound};
    case ERROR_DIRECTORY:
        return {code, ErrorKind::NotFolder};
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return {code, ErrorKind::AlreadyExists};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {code, ErrorKind::InUse};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {code, ErrorKind::NoSpace};
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
        return {code, ErrorKind::DeviceError};
    default:
        return {code, ErrorKind::Other};
    }
}

SystemError SystemError::Of(ErrorKind kind)
{
    static constexpr int codes[] = {
        ERROR_SUCCESS,     ERROR_GEN_FAILURE,       ERROR_FILE_NOT_FOUND,    ERROR_DIRECTORY, ERROR_ACCESS_DENIED,
        ERROR_FILE_EXISTS, ERROR_OPERATION_ABORTED, ERROR_SHARING_VIOLATION, ERROR_DISK_FULL, ERROR_IO_DEVICE};
    return {EntryFor<ErrorKind::DeviceError>(codes, kind), kind};
}

std::string SystemError::Text() const
{
    wchar_t *buffer = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, static_cast<DWORD>(Code), 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = length != 0 ? std::wstring(buffer, length) : L"Error " + std::to_wstring(Code);
    ::LocalFree(buffer);
    // The system's sentences end with a full stop and a line end; the programs' reasons do not.
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    return Narrow(text);
}

namespace {

HANDLE handleOf(FileHandle file)
{
    return reinterpret_cast<HANDLE>(file);
}

SystemError lastError()
{
    return SystemError::FromCode(static_cast<int>(::GetLastError()));
}

bool succeeded(BOOL result, SystemError &error)
{
    if (!result)
        error = lastError();
    return result != 0;
}

DWORD shareModeFor(Sharing sharing)
{
    switch (sharing) {
    case Sharing::Everyone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    case Sharing::Readers:
        return FILE_SHARE_READ;
    case Sharing::NobodyButOurRename:
        return FILE_SHARE_DELETE;
    case Sharing::Nobody:
    case Sharing::ReadersBetweenWrites:
        break;
    }
    return 0;
}

DWORD accessFor(Access access)
{
    static constexpr DWORD rights[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    return EntryFor<Access::ReadWrite>(rights, access);
}

DWORD dispositionFor(Creation creation)
{
    static constexpr DWORD dispositions[] = {OPEN_EXISTING, OPEN_ALWAYS, CREATE_NEW, CREATE_ALWAYS};
    return EntryFor<Creation::CreateOrEmpty>(dispositions, creation);
}

bool isFolder(const std::wstring &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::int64_t nanosecondsSince1970(const FILETIME &time)
{
    constexpr std::int64_t ticksFrom1601To1970 = 116444736000000000LL; // of 100 ns
    const std::int64_t ticks = (static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (ticks - ticksFrom1601To1970) * 100;
}

FileInfo infoOf(const BY_HANDLE_FILE_INFORMATION &data)
{
    const FileState state{
        data.dwVolumeSerialNumber, (static_cast<std::uint64_t>(data.nFileIndexHigh) << 32) | data.nFileIndexLow,
        static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow),
        nanosecondsSince1970(data.ftLastWriteTime)};
    return {state, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder : FileKind::Regular, 0,
            -1, data.nNumberOfLinks};
}

// The offset as an OVERLAPPED of a transfer at that place.
OVERLAPPED at(std::int64_t offset)
{
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
    place.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    return place;
}

DWORD chunk(std::size_t count)
{
    return static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
}

// Runs the transfer `call(&count)`: the count moved, 0 at the end of the file, or -1 with
// the error taken.
template <typename Call> std::int64_t moved(SystemError &error, Call call)
{
    DWORD count = 0;
    if (call(&count))
        return count;
    if (::GetLastError() == ERROR_HANDLE_EOF)
        return 0;
    error = lastError();
    return -1;
}

// Runs `transfer` at an offset; a transfer at an offset on a synchronous handle moves
// the position, so it is put back where it was.
template <typename Transfer> std::int64_t keepingPosition(HANDLE file, SystemError &error, Transfer transfer)
{
    LARGE_INTEGER position{};
    if (!succeeded(::SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_CURRENT), error))
        return -1;
    const std::int64_t result = transfer();
    const DWORD transferError = ::GetLastError();
    ::SetFilePointerEx(file, position, nullptr, FILE_BEGIN);
    ::SetLastError(transferError);
    return result;
}

bool setEndOfFile(HANDLE file, std::int64_t length, SystemError &error)
{
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = length;
    return succeeded(::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end), error);
}

// What the open `file` is; one call of the seam, whoever asks.
bool query(HANDLE file, FileInfo &info, SystemError &error)
{
    const DWORD type = ::GetFileType(file);
    if (type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR) {
        info = {{}, type == FILE_TYPE_PIPE ? FileKind::NamedPipe : FileKind::CharacterDevice, 0};
        return true;
    }
    BY_HANDLE_FILE_INFORMATION data{};
    if (!succeeded(::GetFileInformationByHandle(file, &data), error))
        return false;
    info = infoOf(data);
    return true;
}

} // namespace

FileHandle SystemIo::open(const std::string &path, const OpenRequest &request, SystemError &error)
{
    const std::wstring wide = Widen(path);
    DWORD flags = FILE_ATTRIBUTE_NORMAL;
    if (request.folder)
        flags |= FILE_FLAG_BACKUP_SEMANTICS;
    if (request.noFollow)
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    const DWORD share = request.folder ? shareModeFor(Sharing::Everyone) : shareModeFor(request.sharing);
    const HANDLE file = ::CreateFileW(wide.c_str(), request.folder ? GENERIC_READ : accessFor(request.access), share,
                                      nullptr, dispositionFor(request.creation), flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = lastError();
        // A folder opened as a file is refused as access denied.
        if (error.Code == ERROR_ACCESS_DENIED && !request.folder && isFolder(wide))
            error.Kind = ErrorKind::IsFolder;
        return NoHandle;
    }
    BY_HANDLE_FILE_INFORMATION data{};
    if (request.noFollow && ::GetFileInformationByHandle(file, &data) &&
        (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ::CloseHandle(file);
        error = SystemError::FromCode(ERROR_CANT_RESOLVE_FILENAME);
        return NoHandle;
    }
    return reinterpret_cast<FileHandle>(file);
}

bool LocksAfterOpen()
{
    return false;
}

bool HasPermissionBits()
{
    return false;
}

// The open's share mode keeps the other openers out.
bool SystemIo::lock(FileHandle, Sharing, bool, SystemError &)
{
    return true;
}

bool SystemIo::lockContent(FileHandle, ContentUse, SystemError &)
{
    return true;
}

bool SystemIo::queryHolder(FileHandle, bool &held, SystemError &)
{
    held = false;
    return true;
}

bool SystemIo::close(FileHandle file, SystemError &error)
{
    return succeeded(::CloseHandle(handleOf(file)), error);
}

bool SystemIo::queryFile(FileHandle file, FileInfo &info, SystemError &error)
{
    return query(handleOf(file), info, error);
}

bool SystemIo::queryPath(const std::string &path, FileInfo &info, SystemError &error)
{
    // Opened for no access at all: only to ask what it is, whoever holds it.
    const HANDLE file = ::CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = lastError();
        return false;
    }
    const bool known = query(file, info, error);
    ::CloseHandle(file);
    return known;
}

std::int64_t SystemIo::seek(FileHandle file, std::int64_t offset, SeekFrom from, SystemError &error)
{
    // Holes are not asked for: every byte counts as data, and the end as the only hole.
    if (from == SeekFrom::Data)
        return offset;
    if (from == SeekFrom::Hole) {
        LARGE_INTEGER size{};
        return succeeded(::GetFileSizeEx(handleOf(file), &size), error) ? size.QuadPart : -1;
    }
    static constexpr DWORD methods[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    if (!succeeded(::SetFilePointerEx(handleOf(file), distance, &position, EntryFor<SeekFrom::End>(methods, from)),
                   error))
        return -1;
    return position.QuadPart;
}

std::int64_t SystemIo::read(FileHandle file, void *buffer, std::size_t count, SystemError &error)
{
    return moved(error, [&](DWORD *done) { return ::ReadFile(handleOf(file), buffer, chunk(count), done, nullptr); });
}

std::int64_t SystemIo::write(FileHandle file, const void *buffer, std::size_t count, SystemError &error)
{
    return moved(error, [&](DWORD *done) { return ::WriteFile(handleOf(file), buffer, chunk(count), done, nullptr); });
}

std::int64_t SystemIo::readAt(FileHandle file, void *buffer, std::size_t count, std::int64_t offset, SystemError &error)
{
    return keepingPosition(handleOf(file), error, [&] {
        OVERLAPPED place = at(offset);
        return moved(error,
                     [&](DWORD *done) { return ::ReadFile(handleOf(file), buffer, chunk(count), done, &place); });
    });
}

std::int64_t SystemIo::writeAt(FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                               SystemError &error)
{
    return keepingPosition(handleOf(file), error, [&] {
        OVERLAPPED place = at(offset);
        return moved(error,
                     [&](DWORD *done) { return ::WriteFile(handleOf(file), buffer, chunk(count), done, &place); });
    });
}

bool SystemIo::flush(FileHandle file, SystemError &error)
{
    // A folder's entries are kept by the file system's own journal: there is nothing to flush.
    BY_HANDLE_FILE_INFORMATION data{};
    if (::GetFileInformationByHandle(handleOf(file), &data) && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return true;
    return succeeded(::FlushFileBuffers(handleOf(file)), error);
}

bool SystemIo::reserve(FileHandle file, std::int64_t offset, std::int64_t length, SystemError &error)
{
    LARGE_INTEGER size{};
    if (!succeeded(::GetFileSizeEx(handleOf(file), &size), error))
        return false;
    const std::int64_t end = offset + length;
    if (end <= size.QuadPart)
        return true;
    // The disk space first, where the file system reserves it, so a full disk says so here.
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = end;
    if (!::SetFileInformationByHandle(handleOf(file), FileAllocationInfo, &allocation, sizeof allocation)) {
        const SystemError refusal = lastError();
        if (refusal.Is(ErrorKind::NoSpace)) {
            error = refusal;
            return false;
        }
    }
    return setEndOfFile(handleOf(file), end, error);
}

bool SystemIo::resize(FileHandle file, std::int64_t length, SystemError &error)
{
    return setEndOfFile(handleOf(file), length, error);
}

bool SystemIo::setPermissions(FileHandle, std::uint32_t, SystemError &)
{
    return true;
}

bool SystemIo::setOwner(FileHandle, std::int64_t, std::int64_t, SystemError &)
{
    return true;
}

bool SystemIo::makeFolder(const std::string &path, SystemError &error)
{
    return succeeded(::CreateDirectoryW(Widen(path).c_str(), nullptr), error);
}

namespace {

// Renames through the new file's own handle with POSIX semantics (Windows 10 and later),
// as rename(2) does: the name is replaced even while a handle still holds the old file.
bool renameLikePosix(const std::wstring &from, const std::wstring &to, SystemError &error)
{
    const HANDLE source =
        ::CreateFileW(from.c_str(), DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (source == INVALID_HANDLE_VALUE) {
        error = lastError();
        return false;
    }
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + (to.size() + 1) * sizeof(wchar_t));
    auto *rename = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    // The first member holds these flags (the headers name them, and the information
    // class, for newer targets only).
    constexpr DWORD replaceIfExists = 0x1;
    constexpr DWORD posixSemantics = 0x2;
    constexpr auto renameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
    const DWORD flags = replaceIfExists | posixSemantics;
    std::memcpy(buffer.data(), &flags, sizeof flags);
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(to.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, to.c_str(), (to.size() + 1) * sizeof(wchar_t));
    const bool renamed =
        succeeded(::SetFileInformationByHandle(source, renameInfoEx, rename, static_cast<DWORD>(buffer.size())), error);
    ::CloseHandle(source);
    return renamed;
}

} // namespace

bool SystemIo::rename(const std::string &from, const std::string &to, FileHandle &heldTarget, SystemError &error)
{
    const std::wstring source = Widen(from);
    const std::wstring target = Widen(to);
    if (renameLikePosix(source, target, error))
        return true;
    if (error.Code != ERROR_INVALID_PARAMETER && error.Code != ERROR_NOT_SUPPORTED)
        return false;
    // A system without POSIX renames replaces no file that is open: the caller's own
    // handle goes first. Should another program open the file meanwhile, the rename fails
    // and the file stays as it was.
    if (heldTarget != NoHandle) {
        ::CloseHandle(handleOf(heldTarget));
        heldTarget = NoHandle;
    }
    return succeeded(::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH),
                     error);
}

bool SystemIo::remove(const std::string &path, SystemError &error)
{
    return succeeded(::DeleteFileW(Widen(path).c_str()), error);
}

std::int64_t SystemIo::userId()
{
    return -1;
}

std::int64_t SystemIo::secondsNow()
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    return nanosecondsSince1970(now) / 1000000000;
}

} // namespace platform
