#pragma once
// File names, folders and the current directory.
#include <string>

namespace platform {

constexpr char PathDelim = '/';

// The name made absolute against the current directory and lexically normal;
// symbolic links are not resolved.
std::string ExpandFileName(const std::string &name);

// The folder of the running program's executable, ending with PathDelim.
std::string ProgramFolder();

// Makes `folder` the current directory; false when the system refuses.
bool SetCurrentDir(const std::string &folder);

std::string GetCurrentDir();

} // namespace platform
