#pragma once
// A saved game of seven records beside which journals are found, opened as a window
// opens it.
#include "GameFixtures.h"
#include "gamedata/GameFile.h"
#include "gamedata/SaveJournal.h"

#include <gtest/gtest.h>

class JournalAtOpen : public ::testing::Test {
protected:
    TempFolder folder;
    Bytes before = savedGame(100, 7, 0);
    std::string path = folder.write("S.GAM", before);
    std::string journal = gamedata::JournalPath(path);
    gamedata::SlotArray slots{};

    // Opens the file (or `name`) as a window does; what the open said.
    std::string open(const std::string &name = {})
    {
        std::unique_ptr<gamedata::GameFile> file = gamedata::OpenGameFile(name.empty() ? path : name);
        file->ReadCharacterSlots(slots);
        return file->OpeningNotice().Text();
    }
    std::string keptText(const std::string &why) const
    {
        return "A rollback journal of \"" + path + "\" " + why +
               "; the file was left as it is and the journal kept as \"" + journal + ".kept\".";
    }
};
