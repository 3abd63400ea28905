// The other process of the tests that need one:
//   smith_test_helper open <path>     tries to open the file for reading and writing,
//                                     shared with nobody; prints "opened" or why not
//   smith_test_helper writeln <text>  writes the line to the standard output
//   smith_test_helper held <path>     (POSIX) asks, without locking, whether another process
//                                     holds a lock on the file: prints "held" (status 0) or
//                                     "free" (status 1); status 2 when it cannot ask
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/StdOut.h"

#include <cstdio>
#include <string>

#ifndef _WIN32
#include "LockProbe.h"
#endif

int main(int argc, char **argv)
{
    const std::string command = argc == 3 ? argv[1] : "";
    try {
        if (command == "open") {
            const platform::TFileStream stream(argv[2], platform::fmOpenReadWrite);
            platform::WriteLnToStdOut("opened");
            return 0;
        }
#ifndef _WIN32
        if (command == "held") {
            const LockState state = lockStateOf(argv[2]);
            if (state == LockState::Unknown)
                return 2;
            platform::WriteLnToStdOut(state == LockState::Held ? "held" : "free");
            return state == LockState::Held ? 0 : 1;
        }
#endif
        if (command == "writeln") {
            platform::WriteLnToStdOut(argv[2]);
            return 0;
        }
    } catch (const platform::Exception &error) {
        platform::WriteLnToStdOut(error.Message());
        return 1;
    }
    std::fputs("usage: smith_test_helper open <path> | writeln <text> | held <path>\n", stderr);
    return 2;
}
