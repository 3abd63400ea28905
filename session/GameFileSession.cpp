/*
 * Holds at most one game file open and takes it through opening, saving, leaving and restoring.
 * The file, its entry and the changed flag are set together once the view has shown the file, and
 * are dropped together by close. Opening first leaves the former file, which may ask the player
 * and save. Saving and restoring share one write routine, which asks before it goes on with a
 * smaller safety net.
 */
#include "session/GameFileSession.h"

#include "gamedata/GameContent.h"
#include "gamedata/GameFolder.h"
#include "platform/Backups.h"
#include "platform/DurableFile.h"
#include "platform/Paths.h"

#include <algorithm>
#include <regex>

namespace session {

GameFileSession::GameFileSession(FileView &view, Player &player) : m_view(view), m_player(player) {}

void GameFileSession::listFolder(const std::string &folder, std::optional<std::vector<std::string>> listing)
{
    m_folder = folder;
    m_entries = listing ? std::move(*listing) : gamedata::ListGameFiles(m_folder);
    m_view.folderListed(m_folder);
}

void GameFileSession::enterFolder(const std::string &folder)
{
    // The old entries belong to the former folder, and open joins an entry to m_folder, so they
    // must not outlive the change.
    m_folder = folder;
    m_entries.clear();
}

bool GameFileSession::open(const std::string &entry)
{
    // The former file is closed before the new one is opened, so an error further down leaves no
    // file open.
    if (!leave())
        return false;
    std::unique_ptr<gamedata::GameFile> opened = gamedata::OpenGameFile(m_folder + entry);
    if (!opened)
        return true;
    if (!opened->OpeningNotice().Empty())
        m_player.tell(opened->OpeningNotice());
    // A file that cannot be read whole closes with `opened` and is never written.
    m_view.showFile(*opened);
    // The session takes the file over only after showFile has returned. If that raises, m_file
    // stays empty and m_openings does not count the attempt.
    m_file = std::move(opened);
    m_entry = entry;
    m_changed = false;
    ++m_openings;
    return true;
}

namespace {

// Larger than any game file: a copy beyond it is not read.
constexpr std::int64_t LargestCopy = 64 * 1024 * 1024;

// The bytes of the file at `path`; nothing when it cannot be read whole.
std::optional<std::vector<std::uint8_t>> bytesOf(const std::string &path)
{
    std::vector<std::uint8_t> bytes;
    platform::FileInfo info;
    try {
        // A read counts only when it gave as many bytes as the file's stated size, so a partial
        // read is refused too.
        if (!platform::ReadFileIfExists(path, LargestCopy, bytes, info) || info.Kind != platform::FileKind::Regular ||
            static_cast<std::int64_t>(bytes.size()) != info.State.Size)
            return std::nullopt;
    } catch (const platform::Exception &) {
        return std::nullopt;
    }
    return bytes;
}

// The number and time of "GAME1.GAM.000012.2026-12-15_10-30-12Z.bak": "12", "2026-12-15 10:30:12".
void nameCopy(GameFileSession::Copy &copy)
{
    // The zeros before the number are skipped, but one digit must remain: "000012" gives "12" and
    // "000000" gives "0".
    static const std::regex stamp(R"(\.0*(\d+)\.(\d{4}-\d\d-\d\d)_(\d\d)-(\d\d)-(\d\d)Z\.bak$)");
    std::smatch parts;
    const std::string name = platform::FileNameOf(copy.path);
    if (!std::regex_search(name, parts, stamp))
        return;
    copy.number = parts[1].str();
    copy.madeUtc = parts[2].str() + " " + parts[3].str() + ":" + parts[4].str() + ":" + parts[5].str();
}

} // namespace

bool GameFileSession::save()
{
    // Cleared first, so that a refused, cancelled or failed save does not leave the result of an
    // earlier one.
    m_lastSave.reset();
    if (!m_file)
        return true;
    // takeEdits runs before the write starts; what it raises goes to the caller with the file
    // still open and m_changed as it was.
    if (!writeAskingAboutSafetyNet(m_view.takeEdits(*m_file)))
        return false;
    // The copy's path and the entry are taken before close, which destroys the file and resets
    // m_entry.
    Copy made{m_file->SavedCopy(), {}, {}, {}, {}};
    if (!made.path.empty())
        nameCopy(made);
    m_lastSave = SaveDone{*m_entry, made.number};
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
                // A successful save closes the file itself. False means the player declined to
                // save without the safety net, and so stays.
                return save();
            } catch (...) {
                // The failure is told here and not raised, so open sees only false, as if the
                // player had chosen to stay.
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
    // Copied because close resets m_entry. Closing first also makes hasChanges false, so open does
    // not ask about the dropped changes.
    const std::string entry = *m_entry;
    close();
    open(entry);
}

platform::Phrase GameFileSession::Copy::Label() const
{
    if (number.empty())
        return platform::Phrase::Given(platform::FileNameOf(path));
    return SMITH_PHRASE("Messages", "No. %1, %2 UTC").Arg(number).Arg(madeUtc);
}

std::vector<GameFileSession::Copy> GameFileSession::backupCopies(const gamedata::NameCodec &names) const
{
    if (!m_file)
        return {};
    return BackupCopiesOf(m_file->FullPath(), gamedata::ReadGameContent(m_file->Kind(), m_file->ReadWhole()), names);
}

std::vector<GameFileSession::Copy> GameFileSession::BackupCopiesOf(const std::string &fullPath,
                                                                   const gamedata::GameContent &file,
                                                                   const gamedata::NameCodec &names)
{
    std::vector<Copy> copies;
    for (const std::string &path : platform::BackupCopies(fullPath)) {
        Copy copy{path, {}, {}, {}, {}};
        nameCopy(copy);
        const std::optional<std::vector<std::uint8_t>> bytes = bytesOf(path);
        if (!bytes) {
            // An unreadable copy stays in the list with its reason and with no changes to show.
            copy.refusal = SMITH_PHRASE("Messages", "it cannot be read");
        } else {
            // The kind is taken from the game file's path, since the copy's own name can end in
            // ".bak".
            const gamedata::GameContent content = gamedata::ReadGameContent(gamedata::GameFileKind(fullPath), *bytes);
            copy.refusal = gamedata::RefusalToRestore(content, file);
            copy.changes = gamedata::CompareContents(file, content, names);
        }
        copies.push_back(std::move(copy));
    }
    std::reverse(copies.begin(), copies.end());
    return copies;
}

bool GameFileSession::restore(const std::string &copyPath)
{
    if (!m_file)
        return false;
    // Read before anything is touched: when the copy cannot be read, the open file and its unsaved
    // changes stay as they are.
    const std::optional<std::vector<std::uint8_t>> bytes = bytesOf(copyPath);
    if (!bytes)
        throw platform::EFOpenError(copyPath, SMITH_PHRASE("Messages", "It cannot be read whole"));
    // Written in place as a save writes, the file held throughout: never let go between
    // the check that it is unchanged and the write. Then, written or not, read again.
    const std::string entry = *m_entry;
    bool written = false;
    try {
        written = writeAskingAboutSafetyNet([&](platform::SafetyNet net) { m_file->WriteWhole(*bytes, net); });
    } catch (...) {
        // Reopening brings the view back to what the disk holds, then the write's own error goes
        // on to the caller.
        close();
        open(entry);
        throw;
    }
    // Reached when the player declined as well, so the unsaved changes are dropped in that case
    // too.
    close();
    try {
        open(entry);
    } catch (const platform::Exception &error) {
        // With nothing written, the reading error says enough. After a write, the message must
        // also tell that the copy is in place.
        if (!written)
            throw;
        throw platform::Exception(
            SMITH_PHRASE("Messages", "The copy was put back in \"%1\", but the file could not be read again: %2")
                .Arg(entry)
                .Arg(error.Said()));
    }
    return written;
}

void GameFileSession::close()
{
    m_file.reset();
    m_entry.reset();
    m_changed = false;
    m_view.clearFile();
}

// Tries the write with both a copy and a journal. Each of the three errors caught picks what is
// left and its question: a failed backup copy, for example, leaves JournalOnly. Other errors go
// straight to the caller.
bool GameFileSession::writeAskingAboutSafetyNet(const FileView::Write &write)
{
    platform::SafetyNet net = platform::SafetyNet::CopyAndJournal;
    platform::Phrase question;
    try {
        write(net);
        return true;
    } catch (const platform::EBackupFailed &failure) {
        net = platform::SafetyNet::JournalOnly;
        question = SMITH_PHRASE("Messages", "%1. Save without one?").Arg(failure.Said());
    } catch (const platform::ENoJournal &failure) {
        net = platform::SafetyNet::CopyOnly;
        question =
            SMITH_PHRASE("Messages", "%1. Save without it? A crash during this save could leave the file damaged.")
                .Arg(failure.Said());
    } catch (const platform::ENoSafetyNet &failure) {
        net = platform::SafetyNet::Nothing;
        question =
            SMITH_PHRASE("Messages", "%1. Save without them? A crash during this save could leave the file damaged.")
                .Arg(failure.Said());
    }
    if (!m_player.agreesToSaveWithout(question, net))
        return false;
    // Outside the try block, so there is no second question: if the journal fails as well after a
    // failed copy, that error reaches the caller.
    write(net);
    return true;
}

} // namespace session
