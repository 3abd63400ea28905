// One session of a window, without the window: opens a game file, reads it as the
// editor or the renamer does, edits what was read, and saves. The editor changes a
// value, the name and a portrait byte of every present character; the renamer renames
// every present name. Used to sweep real system-call failures and deaths (scripts/faults).
//
//   save_session editor|renamer FILE [--retry | --open]
//
// Prints "saved", or the error that was reported. With --retry, a reported failure is
// followed by what a user does next: the save again while the file is open, else the
// whole pick again. With --open, it only opens and reads the file, as the next start of
// a window after a crash does, and prints "put back" when the open undid a save that
// did not finish. Exits 0 when the last attempt saved (or opened), 1 when it reported an error.
#include "ScriptedSession.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

void open(ScriptedSession &session)
{
    session.open();
    if (session.file()->RecoveredUnfinishedSave())
        std::printf("put back: %s\n", session.notice().c_str());
    else if (!session.notice().empty())
        std::printf("journal: %s\n", session.notice().c_str());
}

// Opens (unless the file is open from an attempt before), reads and saves; true when it
// saved, else prints the error.
bool attempt(ScriptedSession &session)
{
    try {
        if (!session.file())
            open(session);
        if (session.save())
            return true;
        std::printf("error: %s\n", session.lastQuestion().c_str());
    } catch (const std::exception &error) {
        std::printf("error: %s\n", error.what());
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "editor") != 0 && std::strcmp(argv[1], "renamer") != 0)) {
        std::fprintf(stderr, "usage: save_session editor|renamer FILE [--retry | --open]\n");
        return 2;
    }
    const bool retry = argc > 3 && std::strcmp(argv[3], "--retry") == 0;
    ScriptedSession session(std::strcmp(argv[1], "editor") == 0 ? ScriptedSession::Window::Editor
                                                                 : ScriptedSession::Window::Renamer,
                            argv[2]);
    if (argc > 3 && std::strcmp(argv[3], "--open") == 0) {
        try {
            open(session);
            return 0;
        } catch (const std::exception &error) {
            std::printf("error: %s\n", error.what());
            return 1;
        }
    }
    bool saved = attempt(session);
    if (!saved && retry) {
        std::printf("retry\n");
        saved = attempt(session);
    }
    if (saved)
        std::printf("saved\n");
    return saved ? 0 : 1;
}
