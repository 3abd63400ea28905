#include "platform/Paths.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace platform {

std::string ExpandFileName(const std::string &name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    return (error ? std::filesystem::path(name) : absolute).lexically_normal().string();
}

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != PathDelim)
        folder += PathDelim;
    return folder;
}

bool SetCurrentDir(const std::string &folder)
{
    return ::chdir(folder.c_str()) == 0;
}

std::string GetCurrentDir()
{
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace platform
