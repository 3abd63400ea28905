#pragma once
// What changes on the disk under a window: the open file (written, replaced, deleted,
// renamed: its folder is watched too) and the listed folder with the subfolders its listing
// found game files in (files that appear or vanish). Each change is told through a callback;
// nothing is read or written here. When the system refuses a watch (its limit reached),
// that is told once; the open file's own watch goes before the subfolders'.
#include <QObject>
#include <vector>

#include <functional>
#include <string>

class QFileSystemWatcher;

namespace session {

class DiskWatcher : public QObject {
public:
    DiskWatcher(QObject *parent, std::function<void()> fileChanged, std::function<void()> folderChanged,
                std::function<void()> refused);

    // Watches the file of `path` and its folder; an empty path: no file.
    void watchFile(const std::string &path);
    // Watches `folder` and the subfolders of `entries` (its listing: "NAME.GAM", "SUB/NAME.CHR").
    void watchFolder(const std::string &folder, const std::vector<std::string> &entries);

private:
    void fileEvent();
    // Adds `paths` to `watcher`; a refusal is told, once.
    void add(QFileSystemWatcher &watcher, const QStringList &paths);

    QFileSystemWatcher *m_file;
    QFileSystemWatcher *m_folders;
    std::function<void()> m_fileChanged;
    std::function<void()> m_refused;
    bool m_toldRefusal = false;
    std::string m_path; // the watched file's
};

} // namespace session
