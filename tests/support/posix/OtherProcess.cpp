/*
 * Runs the helper program with its standard output on a pipe and collects what it prints and its
 * exit code; also gives this system's answers on held files and on CP1251, for tests to compare
 * with.
 */
#include "OtherProcess.h"

#include "platform/Paths.h"

#include <iconv.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

ProgramRun runHelper(const std::vector<std::string> &arguments)
{
    const std::string program = platform::ProgramFolder() + "smith_test_helper";
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // The pointers reach into `words`, which must not change until the spawn is done.
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    ProgramRun run;
    char buffer[4096];
    // Ends when the last write end closes, hence the parent's own was closed above. Reading comes
    // before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t n; spawned == 0 && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    // A helper that did not start or was ended by a signal leaves exitCode at its initial value.
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

bool othersCanReadAHeldFile()
{
    return true;
}

std::u32string systemDecodeCp1251(unsigned char byte)
{
    // Naming the byte order keeps iconv from writing a byte order mark first.
    iconv_t cd = iconv_open("UTF-32LE", "CP1251");
    char in[1] = {static_cast<char>(byte)};
    char32_t out[2] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    return result == static_cast<std::size_t>(-1) ? std::u32string() : std::u32string(1, out[0]);
}
