/*
 * Makes folders under the system's temporary directory, named from the caller's prefix and the
 * process number, and hands back their paths as text. The owners sit in a static list, so a folder
 * lasts until static objects are destroyed at a normal exit.
 */
#include "FuzzChecks.h"
#include "platform/Paths.h"
#include "platform/SystemIo.h"

#include <filesystem>
#include <list>

namespace {

// A folder of this process, deleted with all it holds (the saves' backups too) when the
// process ends.
class OwnedFolder {
public:
    explicit OwnedFolder(std::filesystem::path path) : m_path(std::move(path))
    {
        std::filesystem::create_directories(m_path);
    }
    ~OwnedFolder()
    {
        std::error_code ignored;
        // This overload puts a failure into the error code; an exception leaving a destructor
        // would end the process.
        std::filesystem::remove_all(m_path, ignored);
    }
    OwnedFolder(const OwnedFolder &) = delete;
    OwnedFolder &operator=(const OwnedFolder &) = delete;
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

std::string scratchFolder(const std::string &name)
{
    // OwnedFolder can be neither copied nor moved, so a vector could not hold it; a list builds
    // each one in place.
    static std::list<OwnedFolder> folders;
    const OwnedFolder &folder = folders.emplace_back(std::filesystem::temp_directory_path() /
                                                     (name + "-" + std::to_string(platform::systemIo().processId())));
    // The closing delimiter lets callers append a bare file name.
    return platform::NameOf(folder.path()) + platform::PathDelim;
}
