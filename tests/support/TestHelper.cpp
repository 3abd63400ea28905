// The other process of the tests that need one:
//   smith_test_helper open <path>     tries to open the file for reading and writing,
//                                     shared with nobody; prints "opened" or why not
//   smith_test_helper writeln <text>  writes the line to the standard output
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/StdOut.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    const std::string command = argc == 3 ? argv[1] : "";
    try {
        if (command == "open") {
            const platform::TFileStream stream(argv[2], platform::fmOpenReadWrite);
            platform::WriteLnToStdOut("opened");
            return 0;
        }
        if (command == "writeln") {
            platform::WriteLnToStdOut(argv[2]);
            return 0;
        }
    } catch (const platform::Exception &error) {
        platform::WriteLnToStdOut(error.Message());
        return 1;
    }
    std::fputs("usage: smith_test_helper open <path> | writeln <text>\n", stderr);
    return 2;
}
