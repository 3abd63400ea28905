#pragma once
// What each window does with an open game file, without the window: read it, edit what
// it read, and save (ScriptedSession). The sweeps of faults and of crashes run these.
#include "GameFixtures.h"
#include "ScriptedSession.h"

#include <vector>

struct SaveScenario {
    const char *name;
    const char *fileName;
    Bytes before;
    ScriptedSession::Window window;
};

// Charsmith on a 7-slot saved game, on one whose last record is cut, and on a character
// file of 1000 bytes (every present record edited in a value, its name and its portrait);
// Namesmith on a 7-name saved game and on a character file (every present name replaced).
std::vector<SaveScenario> saveScenarios();

// Writes `before` to `path` and deletes the backups folder beside it, so that every session
// of a sweep makes the same calls (no older copies to prune) and each is failed once.
void startAfresh(const std::string &path, const Bytes &before);
