#pragma once
// A file dialog that keeps its settings and its last chosen name between uses. Tests
// answer every dialog through an answerer instead of showing one.
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace gui {

// A path of Qt's (dialogs, drops, the command line) as the platform layer takes a name:
// UTF-8, with the system's separators.
std::string fileSystemName(const QString &path);

class FileDialog {
    Q_DECLARE_TR_FUNCTIONS(gui::FileDialog)

public:
    enum class Kind { Open, Save, Folder };

    // `filter` as "description|pattern"; `defaultSuffix` is appended to a typed name
    // without one. Opening accepts a name that does not exist. A folder dialog shows and
    // chooses folders only.
    FileDialog(Kind kind, const QString &filter, const QString &defaultSuffix, QWidget *parent);

    // Runs the dialog; true when the user accepted, FileName then holding the choice.
    bool Execute();
    // Whether the chosen FileName may be written: true when no file has that name, else the
    // player's answer to the question whether to replace it.
    bool mayReplaceChosen() const;

    QString Title; // the system's own title when empty
    QString InitialDir;
    QString FileName;

    Kind kind() const { return m_kind; }
    const QString &filter() const { return m_filter; }

    // Answers every dialog in place of the user: the chosen path, or nothing for a
    // cancel. nullptr shows real dialogs again.
    using Answerer = std::function<std::optional<QString>(const FileDialog &dialog)>;
    static void setAnswerer(Answerer answerer);

private:
    std::optional<QString> runQtDialog() const;

    Kind m_kind;
    QString m_filter;
    QString m_defaultSuffix;
    QWidget *m_parent;
};

} // namespace gui
