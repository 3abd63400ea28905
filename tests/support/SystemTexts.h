#pragma once
// The system's own texts for refusals that differ between systems beyond their kind.
#include <string>

// Why a file in a folder that does not exist cannot be made or opened: "No such file or
// directory" on POSIX, "Path not found" on Windows.
std::string missingFolderText();
