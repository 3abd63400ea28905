/*
 * Keeps two sets of watches: the open file with its folder, and the listed folder with its
 * subfolders. Events of the first set pass through fileEvent, which renews a lost watch before
 * telling; those of the second go straight to the caller's callback. When a watch for the open
 * file is refused, watchFile takes back the subfolders' watches and tries again.
 */
#include "session/window/DiskWatcher.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>

#include <utility>

namespace session {

namespace {

// removePaths warns when given an empty list, hence the test.
void removeAll(QFileSystemWatcher &watcher)
{
    const QStringList watched = watcher.files() + watcher.directories();
    if (!watched.isEmpty())
        watcher.removePaths(watched);
}

} // namespace

DiskWatcher::DiskWatcher(QObject *parent, std::function<void()> fileChanged, std::function<void()> folderChanged,
                         std::function<void()> refused)
    : QObject(parent), m_file(new QFileSystemWatcher(this)), m_folders(new QFileSystemWatcher(this)),
      m_fileChanged(std::move(fileChanged)), m_refused(std::move(refused))
{
    connect(m_file, &QFileSystemWatcher::fileChanged, this, [this] { fileEvent(); });
    connect(m_file, &QFileSystemWatcher::directoryChanged, this, [this] { fileEvent(); });
    connect(m_folders, &QFileSystemWatcher::directoryChanged, this, std::move(folderChanged));
}

void DiskWatcher::watchFile(const std::string &path)
{
    // The same path again keeps its watches, so callers may repeat the call.
    if (path == m_path)
        return;
    m_path = path;
    removeAll(*m_file);
    if (path.empty())
        return;
    const QStringList paths{QString::fromStdString(path), QString::fromStdString(platform::FolderOf(path))};
    // mid(1) spares the listed folder, which watchFolder puts at the head. With folder G and its
    // subfolders A and B watched, A and B are dropped until the next watchFolder.
    if (!m_file->addPaths(paths).isEmpty()) {
        // The open file goes first: the subfolders give their watches up to it.
        const QStringList subfolders = m_folders->directories().mid(1);
        if (!subfolders.isEmpty())
            m_folders->removePaths(subfolders);
        add(*m_file, paths);
    }
}

void DiskWatcher::watchFolder(const std::string &folder, const std::vector<std::string> &entries)
{
    const QDir top(QString::fromStdString(folder));
    QStringList folders{top.path()};
    // A subfolder is taken once: "NAME.GAM", "SUB/A.CHR" and "SUB/B.CHR" give the folder itself
    // and SUB.
    for (const std::string &entry : entries) {
        const QString subfolder = QString::fromStdString(platform::FolderOf(entry));
        if (!subfolder.isEmpty() && !folders.contains(top.filePath(subfolder)))
            folders.append(top.filePath(subfolder));
    }
    removeAll(*m_folders);
    add(*m_folders, folders);
}

void DiskWatcher::add(QFileSystemWatcher &watcher, const QStringList &paths)
{
    // The exchange is reached only after a refusal; it sets the flag and returns the old value, so
    // a second refusal, from either watcher, stays silent.
    if (!watcher.addPaths(paths).isEmpty() && !std::exchange(m_toldRefusal, true))
        m_refused();
}

// Events of the folder arrive here as well, so the callback also runs when another file beside the
// open one appears or vanishes; it has to find out itself what changed.
void DiskWatcher::fileEvent()
{
    // A file replaced by a rename is no longer watched under its name: watch the new one.
    const QString file = QString::fromStdString(m_path);
    // A deleted file drops out of files(); when it is created again, the folder's event leads here
    // and the watch is set anew.
    if (!m_path.empty() && !m_file->files().contains(file) && QFileInfo::exists(file))
        m_file->addPath(file);
    m_fileChanged();
}

} // namespace session
