/*
 * Tests for a process by sending it signal 0.
 */
#include "platform/Processes.h"

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace platform {

bool ProcessRuns(long pid)
{
    // Nothing is delivered; EPERM still means the process exists.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace platform
