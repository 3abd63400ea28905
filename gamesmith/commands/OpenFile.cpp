/*
 * Runs a game file session without a window, acting as the view the session calls back. Opening
 * fills m_slots through showFile; saving hands over m_edited through takeEdits. A safety net that
 * cannot be made is settled by the waived options, and a refusal travels back in m_declined to be
 * thrown as an exception.
 */
#include "gamesmith/commands/OpenFile.h"

#include "catalogue/Localized.h"
#include "gamesmith/commands/Usage.h"
#include "platform/Paths.h"

namespace gamesmith {

OpenFile::OpenFile(const std::string &path, Waived waived, std::ostream &told)
    : m_waived(waived), m_told(told), m_session(*this, *this)
{
    if (!gamedata::IsGameFileName(path))
        throw EUsage(SMITH_PHRASE("Messages", "Not a game file (*.CHR or *.GAM): %1").Arg(path));
    const std::string fullPath = platform::ExpandFileName(path);
    // Done in the body, once m_slots and m_present are initialized: they are declared after
    // m_session, so values filled in any earlier would be overwritten.
    m_session.enterFolder(platform::FolderOf(fullPath)); // the file alone: its folder is not listed
    m_session.open(platform::FileNameOf(fullPath));
}

gamedata::GameContent OpenFile::content() const
{
    return gamedata::ReadGameContent(file().Kind(), file().ReadWhole());
}

bool OpenFile::save(const gamedata::SlotArray &edited)
{
    if (edited == m_slots)
        return false; // not even a record cut short by the file's end is made whole
    // Set before the session saves, because the function from takeEdits reads m_edited only when
    // it runs.
    m_edited = edited;
    m_declined = {};
    if (!m_session.save())
        throw platform::Exception(m_declined);
    return true;
}

void OpenFile::restore(const std::string &copyPath)
{
    m_declined = {};
    if (!m_session.restore(copyPath))
        throw platform::Exception(m_declined);
}

void OpenFile::showFile(gamedata::GameFile &file)
{
    m_present = static_cast<int>(file.ReadCharacterSlots(m_slots).size());
}

session::FileView::Write OpenFile::takeEdits(gamedata::GameFile &file)
{
    return [&file, this](platform::SafetyNet net) { file.WriteCharacterSlots(m_edited, net); };
}

bool OpenFile::agreesToSaveWithout(const platform::Phrase &question, platform::SafetyNet instead)
{
    // CopyOnly means that just the journal is missing; any other substitute needs the backup
    // waiver, and --no-journal alone does not cover it.
    const bool journalOnly = instead == platform::SafetyNet::CopyOnly;
    const std::string option = journalOnly ? "--no-journal" : "--no-backup";
    if (!(journalOnly ? m_waived.journal : m_waived.backup)) {
        m_declined = SMITH_PHRASE("Messages", "%1 Nothing was saved; %2 saves without it.").Arg(question).Arg(option);
        return false;
    }
    m_told << catalogue::localizedText(SMITH_PHRASE("Messages", "%1 Saving without it (%2).").Arg(question).Arg(option))
           << '\n';
    return true;
}

void OpenFile::tell(const platform::Phrase &notice)
{
    m_told << catalogue::localizedText(notice) << '\n';
}

} // namespace gamesmith
