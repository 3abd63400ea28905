#pragma once
// The command line of gamesmith: reads and edits game files without a window, by the
// windows' own read and save. Each command is one run: open, read, edit, save, close.
//
//   gamesmith show FILE [--json]
//   gamesmith set FILE --slot N [--name TEXT] [--value CODE=V]... [--lp A,B] [--ap A,B]
//   gamesmith apply FILE EDITS.json|-
//   gamesmith diff FILE_A FILE_B
//   gamesmith portrait FILE --slot N (--export OUT.bmp | --import IN.bmp [--keep-pixel-values])
//   gamesmith backups FILE
//   gamesmith restore FILE COPY
//
// Saves take --no-backup (save without a backup copy, or without a copy and a journal,
// when they cannot be made) and --no-journal. Exit status: 0 done, 1 a file could not be
// read or saved or refused the edits (nothing written), 2 the command line or the edits
// document cannot be used (nothing written); diff: 0 the same, 1 different, 2 trouble.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace gamesmith {

constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int UsageError = 2;
// diff's status when the contents differ, as cmp and diff answer (trouble is UsageError).
constexpr int Differ = 1;

// Where a run reads an edits document given as "-" (in), prints what a command shows
// (show, diff, backups, --help, --version: out), and tells what it did, its warnings and
// errors (told).
struct Streams {
    std::istream &in;
    std::ostream &out;
    std::ostream &told;
};

// Runs the command line `arguments` (the program's name first); returns the exit status.
int Run(const std::vector<std::string> &arguments, const Streams &io);

} // namespace gamesmith
