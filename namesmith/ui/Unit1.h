#pragma once
// The party renamer's window: the file list, the seven name edits and the save button.
#include "gamedata/CharacterRecord.h"
#include "gamedata/NameCodec.h"
#include "platform/Paths.h"
#include "session/GameFileSession.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;

namespace gui {
class FileListBox;
}

namespace session {
class WindowBinding;
}

namespace namesmith {

class TForm1 : public QWidget, private session::FileView {
    Q_OBJECT
public:
    // `programFolder` (ending with the separator) is where the game files are looked for.
    // `listing`, when given, is that folder's listing made at the start: it is not listed again.
    explicit TForm1(std::string programFolder = platform::ProgramFolder(), QWidget *parent = nullptr,
                    std::optional<std::vector<std::string>> listing = std::nullopt);
    ~TForm1() override;

    // Event handlers.
    void FormCreate();
    void ListBoxFilesClick();
    void Button1Click();

private:
    // The window's caption: the program's name.
    static QString caption();
    void createControls();
    // Sets every caption, tooltip and accessible name in the language loaded.
    // The help page, in the language loaded.
    static QString helpText();
    void retranslate();
    // Shows in `edit` a name of the file, or, for a place of the file with no name, a
    // read-only "no character here" that Tab passes by.
    void showName(QLineEdit &edit, const std::optional<QString> &name);
    // No file: every edit empty and disabled, and the save too.
    void showNoFile();
    void showFile(gamedata::GameFile &file) override;
    void clearFile() override;
    Write takeEdits(gamedata::GameFile &file) override;
    std::string editState() override;
    void showEditState(const std::string &state) override;

    QFrame *Panel1;
    gui::FileListBox *ListBoxFiles;
    std::array<QLineEdit *, gamedata::SlotCount> NameEdits; // EditChar1 to EditChar6, EditCompanion
    QPushButton *Button1;
    session::WindowBinding *Binding; // the folder, the open file, its edits and saves

    const std::string FStartFolder; // listed first
    std::optional<std::vector<std::string>> FStartListing; // its listing, when the start made it
    gamedata::NameCodec Names;      // both conversion tables
};

} // namespace namesmith
