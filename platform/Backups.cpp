#include "platform/Backups.h"

#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/FolderSearch.h"
#include "platform/LocalTime.h"
#include "platform/Paths.h"
#include "platform/ReplaceFile.h"
#include "platform/SystemIo.h"

#include <algorithm>

namespace platform {

namespace {

constexpr const char *Extension = ".bak";
constexpr std::size_t StampLength = 19; // as LocalTimeStamp writes it

struct Names {
    std::string folder;   // ends with PathDelim
    std::string fileName; // of the file backed up
};

Names namesFor(const std::string &path)
{
    const std::string fullPath = ExpandFileName(path);
    const std::size_t split = fullPath.rfind(PathDelim);
    return {fullPath.substr(0, split + 1) + BackupFolderName + PathDelim, fullPath.substr(split + 1)};
}

// The order of a copy's name among its file's copies: its time stamp, then its number
// within that second (1 when it has none); nothing for a name that is not a copy's.
struct Age {
    std::string stamp;
    long number = 1;
    auto operator<=>(const Age &) const = default;
};

bool parseAge(const std::string &name, const std::string &fileName, Age &age)
{
    const std::size_t start = fileName.size() + 1;
    const std::size_t suffix = std::string(Extension).size();
    if (name.size() < start + StampLength + suffix || name.compare(0, fileName.size(), fileName) != 0 ||
        name[fileName.size()] != '.' || name.compare(name.size() - suffix, suffix, Extension) != 0)
        return false;
    const std::string middle = name.substr(start, name.size() - start - suffix);
    age.stamp = middle.substr(0, StampLength);
    const std::string rest = middle.substr(StampLength);
    if (age.stamp.find_first_not_of("0123456789-_") != std::string::npos)
        return false;
    if (rest.empty())
        return true;
    if (rest[0] != '_' || rest.size() < 2 || rest.size() > 9 ||
        rest.find_first_not_of("0123456789", 1) != std::string::npos)
        return false;
    age.number = std::stol(rest.substr(1));
    return true;
}

void makeFolder(const std::string &folder)
{
    SystemError error;
    if (systemIo().makeFolder(folder, error))
        return;
    FileInfo info;
    SystemError ignored;
    if (error.Is(ErrorKind::AlreadyExists) && systemIo().queryPath(folder, info, ignored) &&
        info.Kind == FileKind::Folder)
        return;
    if (error.Is(ErrorKind::AlreadyExists))
        error = SystemError::Of(ErrorKind::NotFolder);
    throw EBackupFailed("Cannot create folder \"" + folder + "\". " + error.Text());
}

// The copies of a file, oldest first, with their ages.
std::vector<std::pair<Age, std::string>> copiesOf(const Names &names)
{
    std::vector<std::pair<Age, std::string>> copies;
    for (const TSearchRec &entry : FindEntries(names.folder + names.fileName + ".*" + Extension, faHidden, false)) {
        Age age;
        if ((entry.Attr & faDirectory) == 0 && parseAge(entry.Name, names.fileName, age))
            copies.emplace_back(age, names.folder + entry.Name);
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// A name for a new copy, newer than every copy in `copies` (a name freed by an old copy's
// deletion is not taken again: it would sort as old).
std::string newCopyPath(const Names &names, const std::vector<std::pair<Age, std::string>> &copies)
{
    const std::string stamp = LocalTimeStamp();
    long number = 1;
    for (const auto &[age, path] : copies)
        if (age.stamp == stamp)
            number = std::max(number, age.number + 1);
    return names.folder + names.fileName + "." + stamp + (number == 1 ? std::string() : "_" + std::to_string(number)) +
           Extension;
}

} // namespace

std::vector<std::string> BackupCopies(const std::string &path)
{
    std::vector<std::string> paths;
    for (auto &copy : copiesOf(namesFor(path)))
        paths.push_back(std::move(copy.second));
    return paths;
}

std::string MakeBackupCopy(const std::string &path, const void *data, std::size_t size)
{
    const Names names = namesFor(path);
    makeFolder(names.folder);
    // The folder is read once: the new copy is the newest, so the oldest of these go.
    const std::vector<std::pair<Age, std::string>> copies = copiesOf(names);
    const std::string copy = newCopyPath(names, copies);
    try {
        ReplaceFileContents(copy, data, size);
    } catch (const EStreamError &error) {
        throw EBackupFailed(error.Message());
    }
    SystemError ignored; // an old copy left over does no harm
    for (std::size_t i = 0; i + BackupsKept < copies.size() + 1; ++i)
        systemIo().remove(copies[i].second, ignored);
    return copy;
}

} // namespace platform
