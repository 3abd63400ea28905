/*
 * Wraps std::filesystem for UTF-8 names: each function converts with PathOf, works on the path and
 * converts back with NameOf. The system calls here report failure through an error code, which
 * ends in a fallback name, an empty name or false.
 */
#include "platform/Paths.h"

#include "platform/SystemServices.h"

#include <system_error>

namespace platform {

std::filesystem::path PathOf(const std::string &name)
{
    // char8_t text makes the path constructor read UTF-8 whatever the narrow encoding is.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string NameOf(const std::filesystem::path &path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

std::string FolderOf(const std::string &name)
{
    const std::filesystem::path path = PathOf(name);
    // An empty name, or one ending with a separator, is already its own folder part.
    if (!path.has_filename())
        return name;
    const std::filesystem::path parent = path.parent_path();
    std::string folder = NameOf(parent);
    if (parent.has_relative_path()) // "/", "C:\" and "C:" end as they are
        folder += PathDelim;
    return folder;
}

std::string FileNameOf(const std::string &name)
{
    return NameOf(PathOf(name).filename());
}

std::string ExpandFileName(const std::string &name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(PathOf(name), error);
    // Normalising is purely textual: "a/../b" becomes "b" even if "a" is a link.
    return NameOf((error ? PathOf(name) : absolute).lexically_normal());
}

std::string ResolvedFileName(const std::string &name)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(PathOf(name), error);
    // canonical fails when the file does not exist.
    return error ? ExpandFileName(name) : NameOf(resolved);
}

bool SetCurrentDir(const std::string &folder)
{
    std::error_code error;
    std::filesystem::current_path(PathOf(folder), error);
    return !error;
}

std::string GetCurrentDir()
{
    std::error_code error;
    // On failure current_path gives an empty path, so the result is "".
    return NameOf(std::filesystem::current_path(error));
}

std::string ProgramFolder()
{
    std::string folder = NameOf(ProgramPath().parent_path());
    if (folder.empty() || folder.back() != PathDelim)
        folder += PathDelim;
    return folder;
}

} // namespace platform
