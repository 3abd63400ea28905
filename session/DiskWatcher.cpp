/*
 * Turns the change signals of two Qt watchers into two callbacks. One watcher holds the open file
 * and its folder, the other the listed folder and its direct subfolders; each new choice replaces
 * the whole set of its watcher. File events pass through a step that renews the watch before the
 * callback runs.
 */
#include "session/DiskWatcher.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>

namespace session {

namespace {

void replacePaths(QFileSystemWatcher &watcher, const QStringList &paths)
{
    const QStringList watched = watcher.files() + watcher.directories();
    // Qt prints a warning when either call gets an empty list.
    if (!watched.isEmpty())
        watcher.removePaths(watched);
    if (!paths.isEmpty())
        watcher.addPaths(paths);
}

} // namespace

DiskWatcher::DiskWatcher(QObject *parent, std::function<void()> fileChanged, std::function<void()> folderChanged)
    : QObject(parent), m_file(new QFileSystemWatcher(this)), m_folders(new QFileSystemWatcher(this)),
      m_fileChanged(std::move(fileChanged))
{
    connect(m_file, &QFileSystemWatcher::fileChanged, this, [this] { fileEvent(); });
    // The folder's signal also comes for other files in it, so the callback can run with the open
    // file unchanged.
    connect(m_file, &QFileSystemWatcher::directoryChanged, this, [this] { fileEvent(); });
    connect(m_folders, &QFileSystemWatcher::directoryChanged, this, std::move(folderChanged));
}

void DiskWatcher::watchFile(const std::string &path)
{
    if (path == m_path)
        return;
    m_path = path;
    if (path.empty()) {
        replacePaths(*m_file, {});
        return;
    }
    const QString file = QString::fromStdString(path);
    replacePaths(*m_file, {file, QString::fromStdString(platform::FolderOf(path))});
}

void DiskWatcher::watchFolder(const std::string &folder)
{
    // Unlike watchFile, the same folder is taken anew, which picks up subfolders made since: with
    // two subfolders, three paths are watched.
    const QDir top(QString::fromStdString(folder));
    QStringList folders{top.path()};
    for (const QString &subfolder : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders.append(top.filePath(subfolder));
    replacePaths(*m_folders, folders);
}

void DiskWatcher::fileEvent()
{
    // A file replaced by a rename is no longer watched under its name: watch the new one.
    const QString file = QString::fromStdString(m_path);
    if (!m_path.empty() && !m_file->files().contains(file) && QFileInfo::exists(file))
        m_file->addPath(file);
    m_fileChanged();
}

} // namespace session
