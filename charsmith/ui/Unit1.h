#pragma once
// The character editor's window: the file list, the character chooser, the name and
// value edits, the portrait with its export and import, and the save button.
#include "gamedata/CharacterRecord.h"
#include "gamedata/GameFile.h"
#include "gamedata/NameCodec.h"
#include "gui/FileDialog.h"
#include "picture/Bitmap.h"
#include "picture/LoadPalette.h"
#include "picture/Portrait.h"
#include "platform/Paths.h"
#include "session/GameFileSession.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui {
class FileListBox;
class PictureView;
} // namespace gui

namespace session {
class WindowBinding;
}

namespace charsmith {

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
    void CBCharNameClick();
    void Button1Click();
    void EditKeyPressValue(QObject *sender, QChar &key);
    void ButtonSaveAvatarClick();
    void ButtonLoadAvatarClick();
    // The chooser's context menu: the shown character written as a character file of its
    // own (its edits stored first), and the shown slot's record replaced by the record of a
    // character file or of a chosen slot of a saved game (an edit like any other).
    void ExportCharacterClick();
    void ImportCharacterClick();

    // Window to record: refuses an over-long name before anything of the slot changes.
    void StoreCharacter(std::int32_t slot);
    // Record to window, for the chooser's selected entry.
    void ShowCharacter();
    // Empties the name and value edits; the portrait stays.
    void ClearCharacter();
    // Shows in value edit `i` the number a store makes of its text (a number too large for
    // the field wraps, an empty edit is 0), so what it shows is what a save writes.
    void ShowStoredValue(std::size_t i);

    // Lenient number reading: never fails, stops at the first character that is no digit.
    static std::int32_t ParseEditValue(const QString &text);

private:
    // The window's caption: the program's name and version.
    static QString caption();
    void createControls();
    void connectHandlers();
    // Sets every caption, tooltip and accessible name in the language loaded.
    void retranslate();
    // The help page, in the language loaded.
    static QString helpText();
    // The caption the window's label gives a field's code ("MЖ" for "CR" by default).
    QString fieldCaption(const std::string &code) const;
    void showPicture();
    // Enables what can do something: the save with a file open, the chooser and the edits
    // with a character shown.
    void enableControls(bool fileOpen);
    void showFile(gamedata::GameFile &file) override;
    void clearFile() override;
    void folderListed(const std::string &folder) override;
    Write takeEdits(gamedata::GameFile &file) override;
    std::string editState() override;
    void showEditState(const std::string &state) override;
    // Every slot as a store would make it now: the shown slot with the edits' contents; an
    // over-long name, which no store takes, as its text in `overlongName`.
    gamedata::SlotArray slotsWithEdits(QString &overlongName);
    // The open game file, or nullptr.
    gamedata::GameFile *currentFile() const;
    // How the imported picture `chosen` is to be stored: asks when its colours are not the
    // palette's; nothing when the player cancels.
    std::optional<picture::PixelRule> ruleFor(const picture::Bitmap &chosen);
    // Suggests the shown character's name with `extension` as `dialog`'s file name, in the
    // folder it used last.
    // The name each export suggests, in the folder the dialog was in last: the portrait
    // after the shown name, the character file a name the DOS game can list.
    void suggestPictureName();
    void suggestCharacterFileName();
    void suggestFileName(gui::FileDialog &dialog, const QString &name);
    // The path picked in `dialog`, refusing the game file this window holds (its lock is ours);
    // an export over a file that exists asks first.
    std::optional<std::string> pickOtherFile(gui::FileDialog &dialog) const;
    // The record a player picks among those `path` offers; nothing when they cancel.
    std::optional<gamedata::CharacterRecord> pickRecord(const std::string &path);
    // The picture file picked in `dialog`, or nothing when no picture is shown or the dialog
    // is cancelled. The game file this window holds is refused by name: its lock is our own.
    std::optional<std::string> pickPictureFile(gui::FileDialog &dialog) const;

    QFrame *Panel1;
    gui::FileListBox *ListBoxFiles;
    QLineEdit *EditName;
    QPushButton *Button1;
    QComboBox *CBCharName;
    std::vector<QLabel *> ValueLabels;   // in the order of valueLabels()
    std::vector<QLineEdit *> ValueEdits; // in the order of valueEdits()
    gui::PictureView *ImageAvatar;
    QPushButton *ButtonSaveAvatar;
    QPushButton *ButtonLoadAvatar;
    gui::FileDialog OpenDialog1;
    gui::FileDialog SaveDialog1;
    gui::FileDialog CharacterSaveDialog;
    gui::FileDialog CharacterOpenDialog;
    QAction *ExportCharacter;
    QAction *ImportCharacter;
    session::WindowBinding *Binding; // the folder, the open file, its edits and saves

    const std::string FStartFolder; // listed first
    std::optional<std::vector<std::string>> FStartListing; // its listing, when the start made it
    std::int32_t CurrentSlot = 0;
    gamedata::SlotArray SlotBuffer{};
    gamedata::NameCodec Names;          // both conversion tables
    picture::TLogPalette AvatarPalette; // all black until loaded
    picture::Bitmap Avatar;             // the picture shown: a character's portrait, or a picture imported
    picture::PixelRule AvatarRule = picture::PixelRule::OwnValues; // how a store takes its pixels
};

} // namespace charsmith
