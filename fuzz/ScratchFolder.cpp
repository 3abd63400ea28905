#include "FuzzChecks.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <filesystem>

std::string scratchFolder(const std::string &name)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(platform::CurrentProcessId()));
    std::filesystem::create_directories(folder);
    return platform::NameOf(folder) + platform::PathDelim;
}
