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
    // Selects the entry of `path` (none when there is no such entry), as the program's own
    // change: userChose is not sent.
    void selectEntry(const std::optional<std::string> &path);
    // Selects the entry of `path` and sends userChose, as the user's own choice would: a
    // file named on the command line. Nothing happens when there is no such entry.
    void chooseEntry(const std::string &path);
    // A line of guidance shown in the empty area while the list has no entry (not an entry).
    void setEmptyText(const QString &text);

signals:
    // Once for each choice of the user: every change of the selection the user makes (a
    // click or a drag, once the button is up; the keyboard's arrows, Home, End, Page Up
    // and Down, a typed letter), and a click on the entry already selected. Never for the
    // program's own changes.
    void userChose();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;

private:
    void selectionMoved();
    // Runs the base class's handling of an input event; selection changes it makes are the user's.
    template <typename Handle> void asUserInput(Handle handle);

    QString m_emptyText;
    int m_userInput = 0;            // inside the handling of the user's input
    bool m_movedSincePress = false; // the selection changed since the last mouse press
    bool m_buttonDown = false;      // the left button went down in the list and is not up yet
};

} // namespace gui
