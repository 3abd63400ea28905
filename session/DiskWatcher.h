#pragma once
// What changes on the disk under a window: the open file (written, replaced, deleted,
// renamed: its folder is watched too) and the listed folder with its subfolders (files that
// appear or vanish). Each change is told through a callback; nothing is read or written here.
#include <QObject>

#include <functional>
#include <string>

class QFileSystemWatcher;

namespace session {

class DiskWatcher : public QObject {
public:
    DiskWatcher(QObject *parent, std::function<void()> fileChanged, std::function<void()> folderChanged);

    // Watches the file of `path` and its folder; an empty path: no file.
    void watchFile(const std::string &path);
    // Watches `folder` and its subfolders that are not hidden (those the listing looks into).
    void watchFolder(const std::string &folder);

private:
    void fileEvent();

    QFileSystemWatcher *m_file;
    QFileSystemWatcher *m_folders;
    std::function<void()> m_fileChanged;
    std::string m_path; // the watched file's
};

} // namespace session
