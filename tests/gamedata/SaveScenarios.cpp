#include "SaveScenarios.h"
#include "platform/Backups.h"
#include "platform/Paths.h"

#include <filesystem>

using namespace gamedata;

std::vector<SaveScenario> saveScenarios()
{
    Bytes shortCharacter = characterRecord(1, "SHORT");
    shortCharacter.resize(1000); // the save makes it a whole record
    Bytes cutGame = savedGame(100, 7, 0);
    cutGame.resize(cutGame.size() - 600);
    return {
        {"Charsmith, saved game of 7", "S.GAM", savedGame(100, 7, 0), ScriptedSession::Window::Editor},
        {"Charsmith, saved game, last record cut", "C.GAM", cutGame, ScriptedSession::Window::Editor},
        {"Charsmith, character file (grows)", "H.CHR", shortCharacter, ScriptedSession::Window::Editor},
        {"Namesmith, saved game of 7", "N.GAM", savedGame(100, 7, 40), ScriptedSession::Window::Renamer},
        {"Namesmith, character file", "H.CHR", characterRecord(2, "HERO"), ScriptedSession::Window::Renamer},
    };
}

void startAfresh(const std::string &path, const Bytes &before)
{
    writeFileBytes(path, before);
    const std::filesystem::path file = platform::PathOf(path);
    std::filesystem::remove_all(file.parent_path() / platform::BackupFolderName);
}
