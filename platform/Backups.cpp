#include "platform/Backups.h"

#include "platform/DurableFile.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/FolderSearch.h"
#include "platform/OwnedHandle.h"
#include "platform/Ownership.h"
#include "platform/Paths.h"
#include "platform/TemporaryFiles.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

namespace platform {

namespace {

constexpr const char *Extension = ".bak";
constexpr std::size_t StampLength = 19;       // "2026-12-15_10-30-12"
constexpr std::int32_t CopyChunk = 64 * 1024; // bytes read and written at a time

struct Names {
    std::string folder;   // ends with PathDelim
    std::string fileName; // of the file backed up
    std::int64_t owner;   // the file's owner (-1: none known)
};

Names namesFor(const std::string &path)
{
    const std::string fullPath = ExpandFileName(path);
    FileInfo file;
    SystemError ignored;
    const std::int64_t owner = systemIo().queryPath(fullPath, file, ignored) ? file.Owner : -1;
    return {FolderOf(fullPath) + BackupFolderName + PathDelim, FileNameOf(fullPath), owner};
}

// Whether the copy `path` is one of the player's: where files have owners, the file's owner
// or the running user made it (a copy another user left there is not counted, pruned or
// offered).
bool isThePlayers(const std::string &path, const Names &names)
{
    if (names.owner < 0)
        return true;
    FileInfo copy;
    SystemError ignored;
    return systemIo().queryPath(path, copy, ignored) &&
           (copy.Owner == names.owner || copy.Owner == systemIo().userId());
}

bool isDigits(const std::string &text, std::size_t most)
{
    return !text.empty() && text.size() <= most && text.find_first_not_of("0123456789") == std::string::npos;
}

// A copy's number: any count of digits whose value fits 64 bits.
std::optional<std::uint64_t> numberOf(const std::string &digits)
{
    std::uint64_t number = 0;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

bool isStamp(const std::string &text)
{
    return text.size() == StampLength && text.find_first_not_of("0123456789-_") == std::string::npos;
}

// The order of a copy among its file's copies: its number (0 for a copy named by its
// local time alone), then that time and its count within the second.
struct Age {
    std::uint64_t number = 0;
    std::string stamp;
    long count = 1;
    auto operator<=>(const Age &) const = default;
};

// The age of `name` as a copy of `fileName`; nothing for a name that is not such a copy.
std::optional<Age> ageOf(const std::string &name, const std::string &fileName)
{
    const std::string suffix = Extension;
    if (name.size() <= fileName.size() + 1 + suffix.size() || name.compare(0, fileName.size(), fileName) != 0 ||
        name[fileName.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const std::string middle = name.substr(fileName.size() + 1, name.size() - fileName.size() - 1 - suffix.size());
    const std::size_t dot = middle.find('.');
    if (dot != std::string::npos) { // "<number>.<UTC stamp>Z"
        const std::string number = middle.substr(0, dot);
        const std::string stamp = middle.substr(dot + 1);
        const std::optional<std::uint64_t> value = numberOf(number);
        if (!value || stamp.size() != StampLength + 1 || stamp.back() != 'Z' || !isStamp(stamp.substr(0, StampLength)))
            return std::nullopt;
        return Age{*value, stamp, 1};
    }
    // "<local stamp>" or "<local stamp>_<count>"
    const std::string stamp = middle.substr(0, StampLength);
    const std::string rest = middle.size() > StampLength ? middle.substr(StampLength) : std::string();
    if (!isStamp(stamp) || (!rest.empty() && (rest[0] != '_' || !isDigits(rest.substr(1), 8))))
        return std::nullopt;
    return Age{0, stamp, rest.empty() ? 1 : std::stol(rest.substr(1))};
}

// "YYYY-MM-DD_HH-MM-SSZ", the UTC time of `seconds` since 1970.
std::string utcStamp(std::int64_t seconds)
{
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds{seconds}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[64] = {};
    std::snprintf(text, sizeof text, "%04d-%02u-%02u_%02d-%02d-%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// Makes the backups folder; one made for a file of another owner goes to that owner.
void makeFolder(const std::string &folder, const FileInfo &file)
{
    SystemError error;
    if (systemIo().makeFolder(folder, error)) {
        OpenRequest request;
        request.folder = true;
        const OwnedHandle made(systemIo().open(folder, request, error));
        if (made.isOpen())
            GiveToOwnerOf(made.handle(), file);
        return;
    }
    FileInfo info;
    SystemError ignored;
    if (error.Is(ErrorKind::AlreadyExists) && systemIo().queryPath(folder, info, ignored) &&
        info.Kind == FileKind::Folder)
        return;
    if (error.Is(ErrorKind::AlreadyExists))
        error = SystemError::Of(ErrorKind::NotFolder);
    throw EBackupFailed(SMITH_PHRASE("Messages", "Cannot create folder \"%1\". %2").Arg(folder).Arg(error.Said()));
}

// The copies of a file, oldest first, with their ages; nothing when the folder cannot be read.
std::optional<std::vector<std::pair<Age, std::string>>> copiesOf(const Names &names)
{
    const std::optional<std::vector<TSearchRec>> entries =
        FindEntriesIfReadable(names.folder + names.fileName + ".*" + Extension, faHidden, false);
    if (!entries)
        return std::nullopt;
    std::vector<std::pair<Age, std::string>> copies;
    for (const TSearchRec &entry : *entries) {
        const std::optional<Age> age = ageOf(entry.Name, names.fileName);
        if ((entry.Attr & faDirectory) == 0 && age && isThePlayers(names.folder + entry.Name, names))
            copies.emplace_back(*age, names.folder + entry.Name);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// The name of a new copy, numbered one above the newest of `copies`.
std::string newCopyPath(const Names &names, const std::vector<std::pair<Age, std::string>> &copies)
{
    const std::uint64_t newest = copies.empty() ? 0 : copies.back().first.number;
    if (newest == std::numeric_limits<std::uint64_t>::max())
        throw EBackupFailed(SMITH_PHRASE("Messages", "The copy \"%1\" has the highest number a copy can have; move it "
                                                     "out of the folder to go on")
                                .Arg(copies.back().second));
    char digits[32] = {};
    std::snprintf(digits, sizeof digits, "%06llu", static_cast<unsigned long long>(newest + 1));
    return names.folder + names.fileName + "." + digits + "." + utcStamp(systemIo().secondsNow()) + Extension;
}

bool isZero(const std::vector<char> &chunk, std::int32_t count)
{
    return std::all_of(chunk.begin(), chunk.begin() + count, [](char byte) { return byte == 0; });
}

// Copies the data of `source` into the empty `target` and gives it the source's size,
// leaving holes where the source has holes or zero bytes. The target is written in order,
// moving on only over what it leaves out. Why it failed, or nothing.
Phrase copyData(FileHandle source, FileHandle target)
{
    THandleStream from(source);
    THandleStream to(target);
    const std::int64_t size = from.GetSize();
    if (size < 0)
        return from.Failure();
    std::vector<char> chunk(CopyChunk);
    std::int64_t written = 0; // the target's position
    for (std::int64_t at = 0; at < size;) {
        SystemError error;
        const std::int64_t data = systemIo().seek(source, at, SeekFrom::Data, error);
        if (data < 0)
            return error.Said();
        if (data >= size)
            break;
        const std::int64_t hole = systemIo().seek(source, data, SeekFrom::Hole, error);
        if (hole < 0)
            return error.Said();
        const std::int64_t end = hole > data ? std::min(hole, size) : size;
        for (at = data; at < end; at += CopyChunk) {
            const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(CopyChunk, end - at));
            if (from.ReadAt(at, chunk.data(), count) != count)
                return from.Failure();
            if (isZero(chunk, count))
                continue;
            if (written != at && to.Seek(at, TSeekOrigin::soBeginning) != at)
                return to.Failure();
            if (to.Write(chunk.data(), count) != count)
                return to.Failure();
            written = at + count;
        }
        at = std::max(at, end);
    }
    return to.Truncate(size) ? Phrase() : to.Failure();
}

} // namespace

BackupCopy::BackupCopy(std::string path, std::vector<std::string> older)
    : m_path(std::move(path)), m_older(std::move(older))
{
}

void BackupCopy::Keep() const
{
    SystemError ignored;
    for (std::size_t i = 0; i + BackupsKept < m_older.size() + 1; ++i)
        systemIo().remove(m_older[i], ignored);
}

void BackupCopy::Discard() const
{
    SystemError ignored;
    systemIo().remove(m_path, ignored);
}

std::vector<std::string> BackupCopies(const std::string &path)
{
    std::vector<std::string> paths;
    for (auto &copy : copiesOf(namesFor(path)).value_or(std::vector<std::pair<Age, std::string>>()))
        paths.push_back(std::move(copy.second));
    return paths;
}

PendingCopy WriteBackupCopy(const std::string &path, FileHandle source)
{
    const Names names = namesFor(path);
    FileInfo file;
    SystemError error;
    if (!systemIo().queryFile(source, file, error))
        throw EBackupFailed(EReadError(ExpandFileName(path), error.Said()).Said());
    makeFolder(names.folder, file);
    RemoveDeadTemporaries(names.folder, names.fileName + ".*" + Extension + ".*-*.tmp",
                          [&](const std::string &finalName) { return ageOf(finalName, names.fileName).has_value(); });
    // Without the older copies the new one could not be numbered above them.
    const std::optional<std::vector<std::pair<Age, std::string>>> copies = copiesOf(names);
    if (!copies)
        throw EBackupFailed(SMITH_PHRASE("Messages", "Cannot read folder \"%1\"").Arg(names.folder));
    const std::string copy = newCopyPath(names, *copies);

    std::string tempPath;
    OwnedHandle temp(CreateBeside(copy, tempPath, error));
    if (!temp.isOpen())
        throw EBackupFailed(EFCreateError(copy, error.Said()).Said());
    TakeOwnershipOf(temp.handle(), file);
    if (const Phrase failure = copyData(source, temp.handle()); !failure.Empty()) {
        systemIo().close(temp.release(), error);
        systemIo().remove(tempPath, error);
        throw EBackupFailed(EWriteError(copy, failure).Said());
    }
    std::vector<std::string> older;
    for (const auto &[age, olderPath] : *copies)
        older.push_back(olderPath);
    return PendingCopy{PendingFile{copy, tempPath, std::move(temp), {}}, std::move(older)};
}

BackupCopy PlacedCopy(PendingCopy &copy)
{
    if (!copy.file.failure.Empty())
        throw EBackupFailed(EWriteError(copy.file.path, copy.file.failure).Said());
    return BackupCopy(copy.file.path, std::move(copy.older));
}

} // namespace platform
