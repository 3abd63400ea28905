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
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class QCommandLineParser;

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

// The portrait command's work, given the command line (`arguments`, the program's name
// first), its files and its options. Its pictures need Qt Gui, whose loading would be most of
// every other command's start: where Qt is a shared library, gamesmith runs it by a program of
// its own (gamesmith-portrait), which, as the tests do, runs it in its own process
// (gamesmith/pictures).
using PortraitCommand =
    std::function<int(const std::vector<std::string> &arguments, const std::vector<std::string> &files,
                      const QCommandLineParser &options, const Streams &io)>;

// Runs the command line `arguments` (the program's name first), `portrait` doing that
// command's work; returns the exit status.
int Run(const std::vector<std::string> &arguments, const Streams &io, const PortraitCommand &portrait);

// A program's main: runs its command line on the standard streams; an output that could not
// take what a command showed fails the run, one its reader closed ends it quietly.
int Main(int argc, char *argv[], const PortraitCommand &portrait);

} // namespace gamesmith
