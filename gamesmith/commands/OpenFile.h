#pragma once
// A game file opened as the editor window opens it (the same lock, the same checks, what a
// journal beside it asks for), read as the editor reads it, and saved as the editor saves
// it: a backup copy and a journal first, and the question, when one or both cannot be made,
// answered by the command line (--no-backup, --no-journal) instead of a player.
#include "gamedata/GameContent.h"
#include "session/HeadlessView.h"

#include <ostream>
#include <string>

namespace gamesmith {

// What a save may go without when it cannot be made: the backup copy (also the copy and the
// journal when neither can be made: --no-backup), the journal alone (--no-journal).
struct Waived {
    bool backup = false;
    bool journal = false;
};

class OpenFile : private session::HeadlessView {
public:
    // Opens the game file at `path`; what opening finds beside it is told on `told`. A file
    // that is no game file raises EUsage, one that cannot be opened or read its error.
    // A save goes without what `waived` names when it cannot be made, instead of refusing.
    OpenFile(const std::string &path, Waived waived, std::ostream &told);

    gamedata::GameFile &file() const { return *m_session.file(); }
    // The characters as read: present slots first, in slot order.
    const gamedata::SlotArray &records() const { return m_slots; }
    int presentSlots() const { return m_present; }
    // Every byte of the file, read through the open file.
    gamedata::GameContent content() const;

    // Writes `edited` in place of the characters read and closes the file: false, and nothing
    // written, when they are the same. A refusal, a failure, or a safety net that cannot be
    // made and is not waived raises, with nothing written.
    bool save(const gamedata::SlotArray &edited);

    // Puts the backup copy at `copyPath` back as the session does, the file read again; a
    // safety net that cannot be made and is not waived raises, with nothing written.
    void restore(const std::string &copyPath);

    session::GameFileSession &session() { return m_session; }

private:
    void showFile(gamedata::GameFile &file) override;
    Write takeEdits(gamedata::GameFile &file) override;
    bool agreesToSaveWithout(const platform::Phrase &question, platform::SafetyNet instead) override;
    void tell(const platform::Phrase &notice) override;

    Waived m_waived;
    std::ostream &m_told;
    session::GameFileSession m_session;
    gamedata::SlotArray m_slots{};
    gamedata::SlotArray m_edited{};
    int m_present = 0;
    platform::Phrase m_declined; // the question a save stopped at, with the option that answers it
};

} // namespace gamesmith
