/*
 * Carries the player's actions from the window to the session and the session's questions and
 * notices back to the player. Shortcuts, menu entries, the close event and the disk watcher end in
 * calls on the session, which in turn asks through the Player overrides at the end. Afterwards
 * showState derives the title, the restore entry, the edit history and the watched file anew from
 * the session, so none of them is updated piecemeal. The session's count of openings tells one
 * opening of a file from the next, even for the same name.
 */
#include "session/window/WindowBinding.h"

#include "catalogue/Language.h"
#include "catalogue/Localized.h"
#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/HelpWindow.h"
#include "gui/Question.h"
#include "platform/Paths.h"
#include "session/window/DiskWatcher.h"
#include "session/window/EditHistory.h"
#include "session/window/FolderOpener.h"
#include "session/window/RestoreDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QShortcut>
#include <QTime>
#include <QWidget>

namespace session {

// The helpers' callbacks capture this and reach the session, which is declared before the history
// and the watcher and so exists when those are built. The menu actions are created only in the
// body, and Help and About have no text until setCaption gives them one.
WindowBinding::WindowBinding(QWidget &window, gui::FileListBox &files, FileView &view, int itemHeight)
    : QObject(&window), m_window(window), m_caption(window.windowTitle()), m_files(files), m_itemHeight(itemHeight),
      m_session(view, *this),
      m_opener(new FolderOpener(
          window, files, [this] { return leave(); }, [this](const std::string &folder) { listFolder(folder); })),
      m_history(new EditHistory(this, window, view,
                                [this](bool changed) {
                                    m_session.setChanged(changed);
                                    showState();
                                })),
      m_watcher(new DiskWatcher(this, gui::guarded([this] { tellOfChange(); }), gui::guarded([this] { relist(); }),
                                [this] { tellUnwatched(); }))
{
    auto *shortcut = new QShortcut(QKeySequence::Save, &window);
    connect(shortcut, &QShortcut::activated, this, gui::guarded([this] { save(); }));
    m_restore = new QAction(&files);
    m_restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_restore->setShortcutContext(Qt::WindowShortcut);
    connect(m_restore, &QAction::triggered, this, gui::guarded([this] { restoreChosen(); }));
    // Goes in before the second action, thus right after the first. With fewer than two actions
    // value(1) is null, and the entry is appended.
    files.insertAction(files.actions().value(1), m_restore);
    m_help = new QAction(&files);
    m_help->setShortcut(QKeySequence::HelpContents);
    m_help->setShortcutContext(Qt::WindowShortcut);
    connect(m_help, &QAction::triggered, this, gui::guarded([this] { showHelp(); }));
    m_about = new QAction(&files);
    connect(m_about, &QAction::triggered, this, gui::guarded([this] {
                gui::showAbout(m_window, QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
            }));
    files.addActions({m_help, m_about});
    window.addAction(m_help); // F1 wherever the focus is
    // Lets eventFilter see the window's close event before the window does.
    window.installEventFilter(this);
    m_fieldCaption = [](const std::string &code) { return fieldCaption(code); };
}

// The session lists first, because the list box, the opener and the watcher all take their entries
// from it. The open file is not left here; the opener's callback for that is leave().
void WindowBinding::listFolder(const std::string &folder, std::optional<std::vector<std::string>> listing)
{
    m_savedNote.clear();
    platform::SetCurrentDir(folder);
    m_session.listFolder(folder, std::move(listing));
    m_files.setEntries(m_session.entries(), m_itemHeight);
    m_opener->setFolder(folder, !m_session.entries().empty());
    m_watcher->watchFolder(folder, m_session.entries());
}

// The selection is read before the entries are replaced and set again afterwards. The watcher gets
// the new entries as well, so that it follows the folders as they are now.
void WindowBinding::relist()
{
    const std::optional<std::string> selected = m_files.selectedEntry();
    m_session.listFolder(m_session.folder());
    m_files.setEntries(m_session.entries(), m_itemHeight);
    m_files.selectEntry(selected);
    m_watcher->watchFolder(m_session.folder(), m_session.entries());
}

void WindowBinding::tellUnwatched()
{
    gui::showNotice(tr("The system watches no more folders for this program: changes that other programs make "
                       "to the game files will be noticed only when you save."));
}

// Silent when no file is open, when this opening has been asked about already, or when the file on
// disk is still as it was read.
void WindowBinding::tellOfChange()
{
    gamedata::GameFile *file = m_session.file();
    if (!file || m_toldOpening == m_session.openings() || !file->ChangedSinceRead())
        return;
    // Noted before the question, because the message box lets events run and another report of the
    // same change could otherwise ask a second time.
    m_toldOpening = m_session.openings();
    const QString name = QString::fromStdString(platform::FileNameOf(*m_session.openEntry()));
    const QString text =
        m_session.hasChanges()
            ? tr("\u201C%1\u201D was changed by another program. Reload it? Your unsaved edits will be lost.")
            : tr("\u201C%1\u201D was changed by another program.");
    enum class Answer { Reload, Keep };
    const Answer answer =
        gui::ask(gui::Choice<Answer>{text.arg(name),
                                     {{Answer::Reload, tr("Reload")}, {Answer::Keep, tr("Keep my edits")}},
                                     // Return never throws unsaved edits away.
                                     m_session.hasChanges() ? Answer::Keep : Answer::Reload,
                                     Answer::Keep},
                 &m_window);
    // While the box was open the file may have been closed or replaced. The old pointer is only
    // compared here, and a reload happens only if it is still the session's file.
    if (answer == Answer::Reload && m_session.file() == file) {
        const StateShownAtEnd shown{*this};
        m_session.reload();
    }
}

// Without a selection the open file is just left. When either step is refused, the selection
// returns to the open file. The state object comes first so that it is destroyed last, after all
// of this.
void WindowBinding::openChosen()
{
    const StateShownAtEnd shown{*this};
    m_savedNote.clear();
    const std::optional<std::string> entry = m_files.selectedEntry();
    if (!(entry ? m_session.open(*entry) : m_session.leave()))
        stayed();
}

bool WindowBinding::save()
{
    const StateShownAtEnd shown{*this};
    const bool done = m_session.save();
    // The note has to be in place before the state is shown at the end of the scope, since the
    // title is built from it. When the session has no last save to tell of, the earlier note
    // stays.
    if (const std::optional<GameFileSession::SaveDone> &saved = m_session.lastSave())
        m_savedNote = savedNote(*saved);
    return done;
}

// The time is that of this call, made right after the save, and not one read from the file. An
// empty copy number means there is no copy to mention.
QString WindowBinding::savedNote(const GameFileSession::SaveDone &saved)
{
    const QString name = QString::fromStdString(platform::FileNameOf(saved.entry));
    const QString time = catalogue::currentLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    if (saved.copyNumber.empty())
        return tr("Saved %1 at %2").arg(name, time);
    return tr("Saved %1 at %2; copy No. %3 in backups").arg(name, time, QString::fromStdString(saved.copyNumber));
}

bool WindowBinding::leave()
{
    const StateShownAtEnd shown{*this};
    // stayed() runs only when the session refuses, and it returns false, so this both restores the
    // selection and gives the answer.
    return m_session.leave() || stayed();
}

// The copy is chosen first and the unsaved edits are asked about second, so cancelling the dialog
// costs no further question. Every early return leaves the session as it was.
void WindowBinding::restoreChosen()
{
    if (!m_session.file())
        return;
    const std::vector<GameFileSession::Copy> copies = m_session.backupCopies(gamedata::NameCodec::LoadFromResources());
    const QString name = QString::fromStdString(platform::FileNameOf(*m_session.openEntry()));
    const std::optional<std::size_t> chosen = chooseCopy(name, copies, m_fieldCaption, &m_window);
    // An answerer can name a copy that the dialog would not let the player select, so the refusal
    // is checked again. at() throws for an index past the end.
    if (!chosen || !copies.at(*chosen).refusal.Empty())
        return;
    if (m_session.hasChanges() &&
        !gui::ask(gui::Choice<bool>{tr("Restore the copy? Your unsaved edits to \"%1\" will be lost.").arg(name),
                                    {{true, tr("Restore")}, {false, tr("Cancel")}},
                                    false,
                                    false},
                  &m_window))
        return;
    const StateShownAtEnd shown{*this};
    m_session.restore(copies[*chosen].path);
}

// Such a change sends no textEdited signal, so the history is told of it explicitly.
void WindowBinding::markChanged()
{
    m_session.setChanged(true);
    m_history->record();
    showState();
}

void WindowBinding::setFieldCaption(FieldCaption caption)
{
    m_fieldCaption = std::move(caption);
}

void WindowBinding::setHelp(std::function<QString()> html)
{
    m_helpText = std::move(html);
}

// The page is asked for at each showing, so it can follow a change of language. Until setHelp has
// supplied a function, F1 does nothing.
void WindowBinding::showHelp()
{
    if (m_helpText)
        gui::showHelp(m_window, tr("%1 help").arg(QCoreApplication::applicationName()), m_helpText());
}

// Also translates the menu texts again, so it has to be called after a change of language even if
// the caption stays the same.
void WindowBinding::setCaption(const QString &caption)
{
    m_caption = caption;
    m_help->setText(tr("Help"));
    m_about->setText(tr("About %1...").arg(QCoreApplication::applicationName()));
    showState();
}

// Can be called at any time and as often as needed: it reads the session and changes nothing in
// it.
void WindowBinding::showState()
{
    // The history starts afresh only when the opening differs. If it holds opening 3 and the
    // session is still at 3, the edits recorded so far survive this call; at 4 they belong to an
    // earlier opening and are dropped. Without a file the number is reset to 0 and the history is
    // started as having none.
    if (m_historyOpening != m_session.openings() || !m_session.file()) {
        m_historyOpening = m_session.file() ? m_session.openings() : 0;
        m_history->start(m_session.file() != nullptr);
    }
    const std::optional<std::string> &entry = m_session.openEntry();
    if (!entry) {
        // What the last save did stays in the title until the next file or folder.
        m_window.setWindowTitle(m_savedNote.isEmpty() ? m_caption
                                                      : QStringLiteral("%1 \u2014 %2").arg(m_savedNote, m_caption));
    } else {
        // An entry may include a folder; only the part after the last separator goes into the
        // title. The "[*]" marks where Qt puts the star.
        const QString path = QDir::fromNativeSeparators(QString::fromStdString(*entry));
        m_window.setWindowTitle(QStringLiteral("%1[*] \u2014 %2").arg(path.section(QLatin1Char('/'), -1), m_caption));
    }
    // Shows or hides the star at the "[*]" of the title just set.
    m_window.setWindowModified(m_session.hasChanges());
    m_restore->setEnabled(entry.has_value());
    m_restore->setText(
        entry ? tr("Restore a backup of \"%1\"...").arg(QString::fromStdString(platform::FileNameOf(*entry)))
              : tr("Restore a backup..."));
    // An empty path stands for no open file.
    m_watcher->watchFile(m_session.file() ? m_session.file()->FullPath() : std::string());
}

// The list has already moved to what the player clicked, so the selection is put back on the file
// that stays open.
bool WindowBinding::stayed()
{
    m_files.selectEntry(m_session.openEntry());
    return false;
}

// textEdited is sent for typing and not for setText, so filling the edit from a file does not
// count as a change.
void WindowBinding::watch(QLineEdit &edit)
{
    connect(&edit, &QLineEdit::textEdited, this, [this] {
        m_session.setChanged(true);
        showState();
    });
    m_history->watch(edit);
}

// leave() is tested last, so the question comes only for this window's own close event. If the
// player stays, ignoring the event keeps the window open, and returning true keeps the event from
// the window's own handler.
bool WindowBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || event->type() != QEvent::Close || leave())
        return false;
    event->ignore();
    return true;
}

LeaveAnswer WindowBinding::askToLeave(const std::string &entry)
{
    return gui::ask(gui::Choice<LeaveAnswer>{tr("Save changes to \"%1\"?").arg(QString::fromStdString(entry)),
                                             {{LeaveAnswer::Save, tr("Save")},
                                              {LeaveAnswer::Discard, tr("Discard")},
                                              {LeaveAnswer::Cancel, tr("Cancel")}},
                                             LeaveAnswer::Save,
                                             LeaveAnswer::Cancel},
                    &m_window);
}

// Cancel is the preset answer, so saving on these terms takes a deliberate choice.
bool WindowBinding::agreesToSaveWithout(const platform::Phrase &question, platform::SafetyNet)
{
    return gui::ask(
        gui::Choice<bool>{catalogue::localized(question), {{true, tr("Save")}, {false, tr("Cancel")}}, false, false},
        &m_window);
}

void WindowBinding::tell(const platform::Phrase &notice)
{
    gui::showNotice(notice);
}

void WindowBinding::report(std::exception_ptr failure)
{
    // Throwing the stored exception again inside the guard lets it be handled like one thrown
    // there directly. The pointer must not be null.
    gui::runGuarded([&] { std::rethrow_exception(failure); });
}

} // namespace session
