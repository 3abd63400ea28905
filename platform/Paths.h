#pragma once
// File names, folders and the current directory. Every name is UTF-8 text.
#include <filesystem>
#include <string>

namespace platform {

// The system's own separator: "/" on POSIX, "\" on Windows (which takes "/" too).
constexpr char PathDelim = static_cast<char>(std::filesystem::path::preferred_separator);

// The name made absolute against the current directory and lexically normal;
// symbolic links are not resolved.
std::string ExpandFileName(const std::string &name);

// The name of the file `name` names, with every symbolic link resolved: where that file
// itself lies. ExpandFileName's when the system cannot tell.
std::string ResolvedFileName(const std::string &name);

// The folder of the running program's executable, ending with PathDelim.
std::string ProgramFolder();

// Makes `folder` the current directory; false when the system refuses.
bool SetCurrentDir(const std::string &folder);

std::string GetCurrentDir();

// The folder part of `name`, ending with the separator ("" when `name` has none), and the
// part after it: "/g/SAVES/A.GAM" is "/g/SAVES/" and "A.GAM". The system's own rules split
// them (on Windows "/" separates too, and "C:" is a folder).
std::string FolderOf(const std::string &name);
std::string FileNameOf(const std::string &name);

// A UTF-8 name as the system's path (UTF-16 on Windows, the bytes as they are on POSIX),
// and back.
std::filesystem::path PathOf(const std::string &name);
std::string NameOf(const std::filesystem::path &path);

} // namespace platform
