/*
 * Lets the player change the listed folder by shortcut, through the list's menu or by dropping a
 * path on the window. All three ways end in open(), which leaves the current file, lists the
 * folder, stores it for later starts and picks an entry if one was given. Leaving and listing are
 * callbacks handed in by the owner. setFolder only updates the tooltip and the place where the
 * folder dialog starts.
 */
#include "session/window/FolderOpener.h"

#include "gamedata/GameFileName.h"
#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/Translation.h"
#include "session/window/StartFolder.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

namespace session {

namespace {

// The folder to list and the entry to open for a dropped path; nothing for a path that is
// neither a folder nor a game file.
std::optional<std::pair<std::string, std::optional<std::string>>> targetOf(const QMimeData *data)
{
    // Exactly one local path is taken; several at once or a web address give no target.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return std::nullopt;
    const QFileInfo info(data->urls().first().toLocalFile());
    if (info.isDir())
        return std::pair{folderPath(info.absoluteFilePath()), std::optional<std::string>()};
    // A dropped file stands for its folder plus its own name: dropping SUB/A.CHR lists SUB and
    // opens the entry A.CHR.
    if (info.isFile() && gamedata::IsGameFileName(info.fileName().toStdString()))
        return std::pair{folderPath(info.absolutePath()), std::optional(info.fileName().toStdString())};
    return std::nullopt;
}

} // namespace

FolderOpener::FolderOpener(QWidget &window, gui::FileListBox &files, std::function<bool()> leave,
                           std::function<void(const std::string &folder)> list)
    : QObject(&window), m_window(window), m_files(files), m_leave(std::move(leave)), m_list(std::move(list)),
      m_dialog(gui::FileDialog::Kind::Folder, QString(), QString(), &window)
{
    auto *shortcut = new QShortcut(QKeySequence::Open, &window);
    connect(shortcut, &QShortcut::activated, this, gui::guarded([this] { askForFolder(); }));
    // Made without a text, which retranslate sets; it must exist before followLanguage below is
    // handed that function.
    m_action = new QAction(&files);
    connect(m_action, &QAction::triggered, this, gui::guarded([this] { askForFolder(); }));
    files.addAction(m_action);
    gui::addLanguageActions(files);
    gui::followLanguage(window, [this] { retranslate(); });
    // With this policy Qt builds the context menu from the actions added to the list, in their
    // order.
    files.setContextMenuPolicy(Qt::ActionsContextMenu);
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void FolderOpener::open(const std::string &folder, const std::optional<std::string> &entry)
{
    // Asked before anything changes: when the player stays on the open file, the list and the
    // remembered folder remain as they were.
    if (!m_leave())
        return;
    m_list(folder);
    // Comes after the listing, so a folder whose listing throws is not remembered.
    rememberGameFolder(folder);
    if (entry)
        m_files.chooseEntry(*entry);
}

void FolderOpener::setFolder(const std::string &folder, bool holdsGameFiles)
{
    const QString path = QString::fromStdString(folder);
    m_files.setToolTip(path);
    const std::optional<std::string> remembered = rememberedGameFolder();
    // The dialog starts in the listed folder only if that holds game files; otherwise in the
    // remembered one if it still exists, and failing that in the home directory.
    if (holdsGameFiles)
        m_dialog.InitialDir = path;
    else if (remembered && QFileInfo(QString::fromStdString(*remembered)).isDir())
        m_dialog.InitialDir = QString::fromStdString(*remembered);
    else
        m_dialog.InitialDir = QDir::homePath();
}

void FolderOpener::askForFolder()
{
    if (!m_dialog.Execute())
        return;
    open(folderPath(m_dialog.FileName), std::nullopt);
}

void FolderOpener::retranslate()
{
    m_dialog.Title = tr("Choose the game folder");
    m_files.setEmptyText(tr("No game files here. Press Ctrl+O or drop the game folder here."));
    m_action->setText(tr("Open game folder..."));
}

bool FolderOpener::eventFilter(QObject *watched, QEvent *event)
{
    // Both event types derive from QDropEvent, so the cast below holds for either. Returning false
    // passes an event on to its usual handling.
    if (watched != &m_window || (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop))
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const auto target = targetOf(drop->mimeData());
    if (!target)
        return false;
    // The drag has to be accepted on entering, or Qt sends no drop. A drop is accepted even if the
    // player then declines to leave the open file.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        gui::runGuarded([&] { open(target->first, target->second); });
    return true;
}

} // namespace session
