#include "platform/Processes.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace platform {

long CurrentProcessId()
{
    return static_cast<long>(::getpid());
}

bool ProcessRuns(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace platform
