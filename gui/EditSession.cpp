/*
 * Tracks the open list entry and whether it was changed, and uses both to decide if the window may
 * close or move on. Edits raise the flag, setOpenEntry clears it, and mayLeave asks only while it
 * is up. The saving itself is the window's callback, run by Ctrl+S and by the Save answer.
 */
#include "gui/EditSession.h"

#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/Question.h"
#include "platform/Errors.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QWidget>

namespace gui {

namespace {
// The values are the positions of the captions mayLeave passes to ask, so both orders must change
// together.
enum LeaveAnswer { Save, Discard, Cancel };
enum BackupAnswer { SaveWithout, DoNotSave };
} // namespace

EditSession::EditSession(QWidget &window, FileListBox &files, std::function<bool()> save)
    : QObject(&window), m_window(window), m_files(files), m_save(std::move(save))
{
    auto *shortcut = new QShortcut(QKeySequence::Save, &window);
    connect(shortcut, &QShortcut::activated, this, guarded([this] { m_save(); }));
    window.installEventFilter(this);
}

void EditSession::watch(QLineEdit &edit)
{
    connect(&edit, &QLineEdit::textEdited, this, [this] { markChanged(); });
}

void EditSession::markChanged()
{
    // With no entry open the flag stays down, so typing into an empty window never leads to a
    // question.
    m_changed = m_entry.has_value();
}

void EditSession::setOpenEntry(std::optional<std::string> entry)
{
    m_entry = std::move(entry);
    m_changed = false;
}

bool EditSession::mayLeave()
{
    if (!hasChanges())
        return true;
    const QString name = QString::fromStdString(*m_entry);
    const int answer = ask({QStringLiteral("Save changes to \"%1\"?").arg(name),
                            {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")},
                            Save,
                            Cancel},
                           &m_window);
    // Only Discard allows leaving at once. If the save throws, runGuarded shows the error and this
    // stays false, so the changes are kept.
    bool mayGo = answer == Discard;
    if (answer == Save)
        runGuarded([&] { mayGo = m_save(); });
    if (!mayGo)
        m_files.selectEntry(m_entry);
    return mayGo;
}

bool EditSession::writeAskingAboutBackup(const std::function<void(platform::SafetyNet net)> &write)
{
    platform::SafetyNet net = platform::SafetyNet::CopyAndJournal;
    QString question;
    try {
        write(net);
        return true;
    } catch (const platform::EBackupFailed &failure) {
        net = platform::SafetyNet::JournalOnly;
        question = QString::fromStdString(failure.Message()) + QStringLiteral(". Save without one?");
    } catch (const platform::ENoSafetyNet &failure) {
        net = platform::SafetyNet::Nothing;
        question = QString::fromStdString(failure.Message()) +
                   QStringLiteral(". Save without them? A crash during this save could leave the file damaged.");
    }
    if (ask({question, {QStringLiteral("Save"), QStringLiteral("Cancel")}, DoNotSave, DoNotSave}, &m_window) !=
        SaveWithout)
        return false;
    // Runs outside the try block: a second failure goes to the caller instead of raising another
    // question.
    write(net);
    return true;
}

bool EditSession::eventFilter(QObject *watched, QEvent *event)
{
    // The order matters: mayLeave may open a question, so it is reached only for a close event of
    // this window. Returning false lets the event go on as usual.
    if (watched != &m_window || event->type() != QEvent::Close || mayLeave())
        return false;
    event->ignore();
    return true;
}

} // namespace gui
