// The process calls of the seam.
#include "platform/SystemIo.h"

#include <windows.h>

namespace platform {

long SystemIo::processId()
{
    return static_cast<long>(::GetCurrentProcessId());
}

bool SystemIo::processRuns(long pid)
{
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr)
        return ::GetLastError() != ERROR_INVALID_PARAMETER; // no such process; one we may not see counts
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

} // namespace platform
