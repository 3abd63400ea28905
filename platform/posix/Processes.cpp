// The process calls of the seam.
#include "platform/SystemIo.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace platform {

long SystemIo::processId()
{
    return static_cast<long>(::getpid());
}

bool SystemIo::processRuns(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace platform
