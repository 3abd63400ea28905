/*
 * Forks, runs the body in the child and passes its result to the waiting parent as an exit code,
 * 98 if the body threw.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

int runInChild(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
