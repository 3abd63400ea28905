#pragma once
// What each system provides to the platform layer beyond the file calls of SystemIo,
// implemented once in posix/ and once in win32/.
#include "platform/FolderSearch.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The path of the running program's executable.
std::filesystem::path ProgramPath();

// Writes every byte to the standard output as it is (no line-end translation); false
// when the output cannot take them.
bool WriteStandardOutput(const char *data, std::size_t size);

// A standard output that went away fails a write instead of ending the program.
void KeepRunningWhenOutputCloses();

// The entries of `folder` ("" for the current one) whose names match `mask` and that are
// regular files or folders (or links to one), with their attributes, in the system's
// order; nothing when the folder cannot be read. "." and ".." are left out. With
// `withReadOnly`, the read-only attribute is looked up where the listing does not tell it.
std::optional<std::vector<TSearchRec>> ListFolder(const std::string &folder, const std::string &mask,
                                                  bool withReadOnly);

} // namespace platform
