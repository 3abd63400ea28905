#pragma once
// The program's command line as UTF-8 text, on every system.
#include <string>
#include <vector>

namespace platform {

// The arguments the program was started with, its own name first: `argv` as it is on
// POSIX (whose names are bytes, UTF-8 as a rule), Windows' wide command line on Windows
// (its `argv` is in the local code page, which cannot hold every name).
std::vector<std::string> CommandLineArguments(int argc, char *argv[]);

} // namespace platform
