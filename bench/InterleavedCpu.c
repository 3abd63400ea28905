/* The CPU time of commands run in turn, one run of each after another, so that a machine
 * that slows for a while slows them alike:
 *   interleaved_cpu RUNS COMMAND [-- COMMAND]...
 * Each COMMAND is a program and its arguments; its output goes to /dev/null. Prints, a line
 * for each command, the median of its runs' user + system time in milliseconds. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

enum { MaxCommands = 16 };

static int compare(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

/* One run of `command`: its CPU milliseconds, or -1 when it could not run or failed. */
static double runOnce(char **command)
{
    const pid_t child = fork();
    if (child == 0) {
        const int none = open("/dev/null", O_WRONLY);
        dup2(none, STDOUT_FILENO);
        dup2(none, STDERR_FILENO);
        execv(command[0], command);
        _exit(127);
    }
    int status = 0;
    struct rusage used;
    if (child < 0 || wait4(child, &status, 0, &used) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
           (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: interleaved_cpu RUNS COMMAND [-- COMMAND]...\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    char **commands[MaxCommands];
    int count = 0;
    commands[count++] = &argv[2];
    for (int i = 2; i < argc && count < MaxCommands; ++i)
        if (strcmp(argv[i], "--") == 0) {
            argv[i] = NULL;
            commands[count++] = &argv[i + 1];
        }
    double *times = calloc((size_t)(runs * count), sizeof *times);
    if (runs < 1 || times == NULL)
        return 2;
    for (int run = 0; run < runs; ++run)
        for (int c = 0; c < count; ++c)
            if ((times[c * runs + run] = runOnce(commands[c])) < 0) {
                fprintf(stderr, "interleaved_cpu: %s failed\n", commands[c][0]);
                return 1;
            }
    for (int c = 0; c < count; ++c) {
        qsort(&times[c * runs], (size_t)runs, sizeof *times, compare);
        printf("%.2f\n", times[c * runs + runs / 2]);
    }
    free(times);
    return 0;
}
