// The services of POSIX systems the platform layer builds on.
#include "platform/SystemServices.h"

#include "platform/SystemIo.h"

#include "platform/CommandLine.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::filesystem::path ProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::vector<std::string> CommandLineArguments(int argc, char *argv[])
{
    return std::vector<std::string>(argv, argv + argc);
}

void ShowUtf8OnConsole() {}

void UseBinaryStandardStreams() {}

void KeepRunningWhenOutputCloses()
{
    std::signal(SIGPIPE, SIG_IGN);
}

bool WriteStandardOutput(const char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// The entry's attributes, or nothing for an entry that is neither a regular file nor a
// folder, nor a link to one (a named pipe, a device, a socket, a dangling link): the
// Windows file system has no such entries, and none of them is a file to open. A name
// that starts with "." is hidden.
std::optional<int> attributesOf(const std::string &folder, const dirent &entry, bool withReadOnly)
{
    const std::string name = entry.d_name;
    int attr = name[0] == '.' ? faHidden : 0;
    const bool kindKnown = entry.d_type == DT_DIR || entry.d_type == DT_REG;
    if (kindKnown && !withReadOnly)
        return attr | (entry.d_type == DT_DIR ? faDirectory : faArchive);
    struct stat info {};
    if (::stat((folder + name).c_str(), &info) != 0 || !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)))
        return std::nullopt;
    attr |= S_ISDIR(info.st_mode) ? faDirectory : faArchive;
    if ((info.st_mode & S_IWUSR) == 0)
        attr |= faReadOnly;
    return attr;
}

} // namespace

std::optional<std::vector<TSearchRec>> SystemIo::listFolder(const std::string &folder, const std::string &mask,
                                                            bool withReadOnly)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir)
        return std::nullopt;
    std::vector<TSearchRec> entries;
    while (const dirent *entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesMask(name, mask))
            continue;
        if (const std::optional<int> attr = attributesOf(folder, *entry, withReadOnly))
            entries.push_back({name, *attr});
    }
    return entries;
}

} // namespace platform
