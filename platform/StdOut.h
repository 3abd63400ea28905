#pragma once
#include <string>

namespace platform {

// Writes `line` and CR LF to the standard output with the system's write. When the
// output cannot take it (none, closed, full), raises EInOutError 105.
void WriteLnToStdOut(const std::string &line);

} // namespace platform
