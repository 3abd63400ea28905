#include "session/GameFileSession.h"

#include "gamedata/GameFolder.h"

namespace session {

GameFileSession::GameFileSession(FileView &view, Player &player) : m_view(view), m_player(player) {}

void GameFileSession::listFolder(const std::string &folder)
{
    m_folder = folder;
    m_entries = gamedata::ListGameFiles(m_folder);
    m_view.folderListed(m_folder);
}

bool GameFileSession::open(const std::string &entry)
{
    if (!leave())
        return false;
    std::unique_ptr<gamedata::GameFile> opened = gamedata::OpenGameFile(m_folder + entry);
    if (!opened)
        return true;
    if (!opened->OpeningNotice().empty())
        m_player.tell(opened->OpeningNotice());
    // A file that cannot be read whole closes with `opened` and is never written.
    m_view.showFile(*opened);
    m_file = std::move(opened);
    m_entry = entry;
    m_changed = false;
    ++m_openings;
    return true;
}

bool GameFileSession::save()
{
    if (!m_file)
        return true;
    if (!writeAskingAboutSafetyNet(m_view.takeEdits(*m_file)))
        return false;
    close();
    return true;
}

bool GameFileSession::leave()
{
    if (hasChanges()) {
        switch (m_player.askToLeave(*m_entry)) {
        case LeaveAnswer::Cancel:
            return false;
        case LeaveAnswer::Discard:
            break;
        case LeaveAnswer::Save:
            try {
                return save();
            } catch (...) {
                m_player.report(std::current_exception());
                return false;
            }
        }
    }
    close();
    return true;
}

void GameFileSession::reload()
{
    if (!m_entry)
        return;
    const std::string entry = *m_entry;
    close();
    open(entry);
}

void GameFileSession::close()
{
    m_file.reset();
    m_entry.reset();
    m_changed = false;
    m_view.clearFile();
}

bool GameFileSession::writeAskingAboutSafetyNet(const FileView::Write &write)
{
    platform::SafetyNet net = platform::SafetyNet::CopyAndJournal;
    std::string question;
    try {
        write(net);
        return true;
    } catch (const platform::EBackupFailed &failure) {
        net = platform::SafetyNet::JournalOnly;
        question = failure.Message() + ". Save without one?";
    } catch (const platform::ENoSafetyNet &failure) {
        net = platform::SafetyNet::Nothing;
        question = failure.Message() + ". Save without them? A crash during this save could leave the file damaged.";
    }
    if (!m_player.agreesToSaveWithout(question))
        return false;
    write(net);
    return true;
}

} // namespace session
