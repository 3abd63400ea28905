#pragma once
// The file list: one entry per game file, and a signal for each choice the user makes.
#include <QListWidget>

#include <optional>
#include <string>
#include <vector>

namespace gui {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    // Replaces the entries by these relative paths (bytes as the system names them),
    // each `itemHeight` logical pixels high.
    void setEntries(const std::vector<std::string> &paths, int itemHeight);
    // The selected entry's path as the system names it, or nothing.
    std::optional<std::string> selectedEntry() const;

signals:
    // Once for each choice of the user: a mouse click on any entry (the selected one
    // included) or a keyboard move to another entry. Never for the program's own changes.
    void userChose();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace gui
