#pragma once
// Another process, for tests of what one process sees of another: the test helper
// program (built beside the test programs) run with arguments, its standard output
// taken whole, and a reference decoder of the system's own code page 1251.
#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1; // -1 when it could not start or did not end by itself
    std::string output;
};

// Runs the helper program with `arguments` and waits for it to end.
ProgramRun runHelper(const std::vector<std::string> &arguments);

// Whether another opener can read a file the programs hold open: on POSIX it can (the
// locks keep out only those who lock), on Windows the share mode keeps everyone out.
bool othersCanReadAHeldFile();

// The system's own decoding of one code page 1251 byte as UTF-32; empty when it refuses.
std::u32string systemDecodeCp1251(unsigned char byte);
