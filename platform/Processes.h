#pragma once
// Other processes of the system, as far as the programs need to know of them.

namespace platform {

// The number of the running process.
long CurrentProcessId();

// Whether a process with this number runs now (or may: one we may not signal counts).
bool ProcessRuns(long pid);

} // namespace platform
