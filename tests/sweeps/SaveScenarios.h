#pragma once
// What each window does with an open game file, without the window: read it, edit what
// it read, and save (ScriptedSession); and what the command line does in one run. The
// sweeps of faults and of crashes run these.
#include "GameFixtures.h"
#include "ScriptedSession.h"

#include <memory>
#include <string>
#include <vector>

struct SaveScenario {
    const char *name;
    const char *fileName;
    Bytes before;
    ScriptedSession::Window window;
    // When given: instead of a window, the command line, its file after the first word.
    std::vector<std::string> commandLine = {};
    // When given: instead of an edit, these bytes put back as a backup copy is restored.
    Bytes restored = {};
};

// One session on a scenario's file.
class SessionUnderTest {
public:
    virtual ~SessionUnderTest() = default;
    // Opens and reads the file; raises what the window shows.
    virtual void open() = 0;
    // Edits and saves: false when a question was asked and declined; raises what is reported.
    virtual bool save() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

std::unique_ptr<SessionUnderTest> startSession(const SaveScenario &scenario, const std::string &path);

// Charsmith on a 7-slot saved game, on one whose last record is cut, and on a character
// file of 1000 bytes (every present record edited in a value, its name and its portrait);
// Namesmith on a 7-name saved game and on a character file (every present name replaced);
// the command line's set of a name and a value on a saved game, where it is built; a backup
// copy restored into a saved game: of the same size, one cut inside a record, one longer.
std::vector<SaveScenario> saveScenarios();

// Writes `before` to `path` and deletes the backups folder beside it, so that every session
// of a sweep makes the same calls (no older copies to prune) and each is failed once.
void startAfresh(const std::string &path, const Bytes &before);
