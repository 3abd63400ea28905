/*
 * Stands in for the window in a game file session, which calls back here to show a file, collect
 * edits, ask and tell. The constructor lists the folder, open() picks the entry in it, and save()
 * works on the file left open.
 */
#include "ScriptedSession.h"

#include "platform/Paths.h"

#include <cstring>
#include <map>

ScriptedSession::ScriptedSession(Window window, const std::string &path) : m_window(window), m_session(*this, *this)
{
    m_entry = platform::FileNameOf(path);
    // Done in the body, once every member is built, as the session holds references to this
    // object.
    m_session.listFolder(platform::FolderOf(path));
}

void ScriptedSession::open()
{
    m_notice.clear();
    m_session.open(m_entry);
    if (!m_session.file())
        throw std::runtime_error("not a game file: " + m_entry);
}

bool ScriptedSession::save()
{
    // Cleared first, so a question found afterwards belongs to this save and makes it count as not
    // written.
    m_question.clear();
    return m_session.save() && m_question.empty();
}

void ScriptedSession::showFile(gamedata::GameFile &file)
{
    if (m_window == Window::Editor)
        file.ReadCharacterSlots(m_slots);
    else
        file.ReadPartyNames();
}

session::FileView::Write ScriptedSession::takeEdits(gamedata::GameFile &file)
{
    // Nothing is written until the returned function is called. It holds the edits by value but
    // the file by reference, so the file must outlive it.
    if (m_window == Window::Renamer) {
        std::map<int, gamedata::NameField> fields;
        for (const int i : file.PresentNames()) {
            std::memcpy(fields[i].data(), "RENAMED", 7);
            fields[i][7] = static_cast<std::uint8_t>('0' + i);
        }
        return [&file, fields](platform::SafetyNet net) { file.WritePartyNames(fields, net); };
    }
    gamedata::SlotArray edited = m_slots;
    for (std::size_t i = 0; i < edited.size(); ++i) {
        // Slot 2 gets 202; the copy leaves m_slots as it was read.
        gamedata::SetValue(edited[i], gamedata::AttributeFirst(0), static_cast<std::uint32_t>(200 + i));
        edited[i][static_cast<std::size_t>(gamedata::HeroName.Offset)] = 'Z';
        edited[i][static_cast<std::size_t>(gamedata::Portrait.Offset + 5)] = 77;
    }
    return [&file, edited](platform::SafetyNet net) { file.WriteCharacterSlots(edited, net); };
}

bool ScriptedSession::agreesToSaveWithout(const platform::Phrase &question, platform::SafetyNet)
{
    m_question = question.Text();
    return false;
}
