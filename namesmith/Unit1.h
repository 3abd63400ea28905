#pragma once
// The party renamer's window: the file list, the seven name edits and the save button.
#include "gamedata/CharacterRecord.h"
#include "gamedata/GameFile.h"
#include "gamedata/NameCodec.h"
#include "platform/Paths.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QFrame;
class QLineEdit;
class QPushButton;

namespace gui {
class EditSession;
class FileListBox;
class FolderOpener;
} // namespace gui

namespace namesmith {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `programFolder` (ending with the separator) is where the game files are looked for.
    explicit TForm1(std::string programFolder = platform::ProgramFolder(), QWidget *parent = nullptr);
    ~TForm1() override;

    // Event handlers.
    void FormCreate();
    void ListBoxFilesClick();
    void Button1Click();

private:
    void createControls();
    void setEditsEnabled(bool enabled);
    void clearEdits();
    void listGameFolder();
    // Closes the open file and empties the window, after asking about unsaved edits;
    // false when the player stays on the file.
    bool leaveFile();

    QFrame *Panel1;
    gui::FileListBox *ListBoxFiles;
    std::array<QLineEdit *, gamedata::SlotCount> NameEdits; // EditChar1 to EditChar6, EditCompanion
    QPushButton *Button1;
    gui::EditSession *Session; // unsaved changes, Ctrl+S, the backup question
    gui::FolderOpener *Opener; // Ctrl+O, the list's menu, drops

    std::string FGameFolder; // the folder listed, the current directory
    std::unique_ptr<gamedata::GameFile> CurrentFile;
    gamedata::TFileKind FileKind = gamedata::fkNone;         // the kind of the file opened last
    std::array<std::string, gamedata::SlotCount> PartyNames; // UTF-8
    gamedata::NameCodec Names;                               // both conversion tables
};

} // namespace namesmith
