#pragma once
// A session of a window without the window, as a script drives it: the game file at a
// path is opened and read as the editor or the renamer reads it, every present character
// (or name) is edited the same way, and the save goes the windows' way. The player
// declines every question; the question asked last is kept.
//
// The editor sets the first value of CR to 200 + slot, the name's first letter to 'Z' and
// portrait byte 5 to 77; the renamer names each present name "RENAMED<index>".
#include "session/HeadlessView.h"

#include <string>

class ScriptedSession : private session::HeadlessView {
public:
    enum class Window { Editor, Renamer };

    ScriptedSession(Window window, const std::string &path);

    // Opens and reads the file (leaving one open without saving); raises what the window shows.
    void open();
    // Edits and saves the open file: true when it was written; false when a question was
    // asked (lastQuestion) and declined. Raises what the window shows.
    bool save();
    // Closes the open file without saving.
    void close() { m_session.leave(); }

    gamedata::GameFile *file() const { return m_session.file(); }
    // What opening told the player ("" when nothing).
    const std::string &notice() const { return m_notice; }
    const std::string &lastQuestion() const { return m_question; }

private:
    void showFile(gamedata::GameFile &file) override;
    Write takeEdits(gamedata::GameFile &file) override;
    bool agreesToSaveWithout(const platform::Phrase &question, platform::SafetyNet instead) override;
    void tell(const platform::Phrase &notice) override { m_notice = notice.Text(); }

    Window m_window;
    std::string m_entry;
    gamedata::SlotArray m_slots{};
    session::GameFileSession m_session;
    std::string m_notice;
    std::string m_question;
};
