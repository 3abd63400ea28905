/*
 * Runs the renaming window: choosing a file in the list opens it and fills the edits, and the
 * button turns the edits back into name fields and writes them. CurrentFile is the state the rest
 * depends on: while it is empty, the edits are disabled and the button does nothing. A file is
 * closed by leaveFile, on a new choice or a new folder, or by a successful save. The session is
 * told of each opening and closing through setOpenEntry.
 */
#include "namesmith/Unit1.h"

#include "gamedata/GameFile.h"
#include "gamedata/GameFolder.h"
#include "gui/Controls.h"
#include "gui/EditSession.h"
#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/FolderOpener.h"
#include "gui/Geometry.h"
#include "gui/TypingLimit.h"
#include "gui/WindowSetup.h"
#include "namesmith/Form1Layout.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace namesmith {

namespace {
// Limits what the user enters; whether a name fits its field is decided by Names.ToField when
// saving.
constexpr int NameMaxLength = 15;
} // namespace

TForm1::TForm1(std::string programFolder, QWidget *parent) : QWidget(parent), FGameFolder(std::move(programFolder))
{
    gui::setUpMainWindow(*this, QStringLiteral("Namesmith by Velmar"), ClientSize);
    createControls();
    connect(ListBoxFiles, &gui::FileListBox::userChose, this, gui::guarded([this] { ListBoxFilesClick(); }));
    connect(Button1, &QPushButton::clicked, this, gui::guarded([this] { Button1Click(); }));
    Session = new gui::EditSession(*this, *ListBoxFiles, [this] {
        Button1Click();
        // A successful save closes the file, so an empty CurrentFile reports success to the
        // session.
        return !CurrentFile;
    });
    for (QLineEdit *edit : NameEdits)
        Session->watch(*edit);
    Opener = new gui::FolderOpener(*this, *ListBoxFiles, [this] { return leaveFile(); },
                                   [this](const std::string &folder) {
                                       FGameFolder = folder;
                                       listGameFolder();
                                   });
    // Comes last because listing the folder already uses the list box and Opener.
    gui::runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    Panel1 = gui::makePanel(this);
    ListBoxFiles = gui::makeControl<gui::FileListBox>(Panel1, "ListBoxFiles");
    for (std::size_t i = 0; i < NameEdits.size(); ++i) {
        NameEdits[i] = gui::makeControl<QLineEdit>(Panel1, nameEdits()[i].name);
        NameEdits[i]->setToolTip(QString::fromLatin1(nameEdits()[i].tip));
        gui::limitTyping(*NameEdits[i], NameMaxLength);
        NameEdits[i]->setEnabled(false);
    }
    Button1 = gui::makeControl<QPushButton>(Panel1, "Button1", QStringLiteral("Save File"));
    // Controls are found by object name, so all must exist by now; the Tab order on the next line
    // is then sorted by the positions set here.
    gui::applyGeometry(*this, controlGeometry());
    gui::setTabOrderByPosition(*Panel1);
    gui::pressButtonsOnReturn(*this);
}

void TForm1::FormCreate()
{
    Names = gamedata::NameCodec::LoadFromResources();
    listGameFolder();
}

void TForm1::listGameFolder()
{
    // The current directory, the list and the opener are changed together here, so that they agree
    // on the folder.
    platform::SetCurrentDir(FGameFolder);
    ListBoxFiles->setEntries(gamedata::ListGameFiles(FGameFolder), gui::unitsToPixels(ListItemHeight));
    Opener->setFolder(FGameFolder);
}

bool TForm1::leaveFile()
{
    // Asked first: when the player stays, none of the steps below has run.
    if (!Session->mayLeave())
        return false;
    CurrentFile.reset();
    Session->setOpenEntry(std::nullopt);
    clearEdits();
    setEditsEnabled(false);
    return true;
}

void TForm1::ListBoxFilesClick()
{
    // The old file is closed before the new one is tried, so a file that fails to open leaves an
    // empty window.
    if (!leaveFile())
        return;

    const std::optional<std::string> entry = ListBoxFiles->selectedEntry();
    // The entry is joined to the folder without adding a separator, so FGameFolder has to end with
    // one.
    std::unique_ptr<gamedata::GameFile> opened = entry ? gamedata::OpenGameFile(FGameFolder + *entry) : nullptr;
    if (!opened)
        return;
    if (!opened->OpeningNotice().empty())
        gui::showNotice(QString::fromStdString(opened->OpeningNotice()));
    // A file that cannot be read whole closes with `opened` and is never written.
    const std::vector<std::string> names = opened->ReadPartyNames();
    // `opened` is empty from here on; the code below must go through CurrentFile.
    CurrentFile = std::move(opened);
    Session->setOpenEntry(entry);
    // For a character file only the first edit is used; the others stay disabled, as leaveFile
    // left them.
    if (CurrentFile->Kind() == gamedata::fkCharacter) {
        NameEdits[0]->setEnabled(true);
        NameEdits[0]->setText(QString::fromStdString(Names.ToText(names[0])));
    } else {
        for (std::size_t i = 0; i < PartyNames.size(); ++i)
            PartyNames[i] = Names.ToText(names[i]);
        setEditsEnabled(true);
        for (std::size_t i = 0; i < PartyNames.size(); ++i)
            NameEdits[i]->setText(QString::fromStdString(PartyNames[i]));
    }
    FileKind = CurrentFile->Kind();
}

void TForm1::Button1Click()
{
    if (!CurrentFile)
        return;
    // PartyNames merely mirrors the edits of a saved game; what gets written below is made from
    // the edits themselves.
    if (FileKind == gamedata::fkSavedGame)
        for (std::size_t i = 0; i < PartyNames.size(); ++i)
            PartyNames[i] = NameEdits[i]->text().toStdString();
    // Every field is made before anything is written, so a refused name writes nothing.
    // A name typed into the edit of an absent name is neither made nor written.
    std::map<int, gamedata::NameField> fields;
    // The numbers are slots and index the edits too: 0 is EditChar1, 6 is EditCompanion.
    for (const int i : CurrentFile->PresentNames()) {
        QLineEdit *edit = NameEdits.at(static_cast<std::size_t>(i));
        try {
            fields[i] = Names.ToField(edit->text().toStdString());
        } catch (...) {
            // The name that does not fit is where the player shortens it.
            edit->setFocus();
            edit->selectAll();
            // Passing the exception on skips the write and keeps CurrentFile open, so the name can
            // be corrected and saved again.
            throw;
        }
    }
    // On false the file stays open and the edits keep their text.
    if (!Session->writeAskingAboutBackup(
            [&](platform::SafetyNet net) { CurrentFile->WritePartyNames(fields, net); }))
        return;
    // After a save the player has to choose the file in the list again to go on editing it.
    CurrentFile.reset();
    Session->setOpenEntry(std::nullopt);
    setEditsEnabled(false);
    clearEdits();
}

void TForm1::setEditsEnabled(bool enabled)
{
    for (QLineEdit *edit : NameEdits)
        edit->setEnabled(enabled);
}

void TForm1::clearEdits()
{
    for (QLineEdit *edit : NameEdits)
        edit->clear();
}

} // namespace namesmith
