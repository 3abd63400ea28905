/*
 * Edits the character slots of one game file. SlotBuffer holds the records in memory, while the
 * edits, the picture and its AvatarRule hold the character being changed; CurrentSlot says which
 * record those belong to. ShowCharacter copies a record into the controls and StoreCharacter
 * copies the controls back, so a store has to come before another slot is shown, before an export
 * and before a save. WindowBinding ties this to opening and saving: takeEdits returns the function
 * that writes, and editState and showEditState turn records and fields into one string and back.
 */
#include "charsmith/ui/Unit1.h"

#include "charsmith/ui/Form1Layout.h"
#include "charsmith/values/ParseEditValue.h"
#include "gamedata/CharacterExchange.h"
#include "gamedata/GameFile.h"
#include "gamedata/GameFileName.h"
#include "gui/CaptionFit.h"
#include "gui/Controls.h"
#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/KeyPressFilter.h"
#include "gui/PictureView.h"
#include "gui/Question.h"
#include "gui/Translation.h"
#include "gui/TypingLimit.h"
#include "gui/ValueEdit.h"
#include "gui/WindowSetup.h"
#include "picture/Portrait.h"
#include "session/window/WindowBinding.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <utility>

namespace charsmith {

using picture::PixelRule;

namespace {

constexpr int NameMaxLength = 15;
// Why a picture file that is the open game file is refused: its lock is this window's own.
const platform::Phrase OpenHereText =
    SMITH_PHRASE("Messages", "The file is open in this program as the game file being edited");
const QString PictureFilter = QStringLiteral("*.bmp|*.bmp");
const QString CharacterFilter = QStringLiteral("*.CHR|*.CHR");
// The patterns give both letter cases, so a lower-case name such as hero.gam also matches where
// file names are case-sensitive.
const QString GameFileFilter = QStringLiteral("*.CHR *.GAM|*.CHR *.chr *.GAM *.gam");

// Sets the current directory back to the program's folder when a handler ends, however it ends.
class RestoreCurrentDir {
public:
    // Only a reference is kept, so the string passed in must outlive this object.
    explicit RestoreCurrentDir(const std::string &folder) : m_folder(folder) {}
    ~RestoreCurrentDir() { platform::SetCurrentDir(m_folder); }

private:
    const std::string &m_folder;
};

// What a value edit holds, from its name ("EditCR1": the first value of the field captioned
// `caption`) and its field's size.
QString valueTip(const ValueEdit &layout, const QString &caption)
{
    const QString name = QString::fromLatin1(layout.name);
    // Fitting a number with all bits set gives the largest value the field can hold: 255 for one
    // byte, 65535 for two.
    const unsigned largest = gamedata::FittedValue(layout.field, ~0u);
    return (name.endsWith(QLatin1Char('1')) ? TForm1::tr("%1, first value: 0-%2; a larger number wraps around")
                                            : TForm1::tr("%1, second value: 0-%2; a larger number wraps around"))
        .arg(caption)
        .arg(largest);
}

// The code of a value edit or label: "CR" of "EditCR1" and of "LabelCR".
std::string codeOf(const char *controlName)
{
    const std::string name = controlName;
    // A name that does not begin with "Edit" is taken to begin with "Label", so the code starts
    // after four letters or after five. New rows in the layout tables have to keep to this
    // pattern.
    return name.rfind("Edit", 0) == 0 ? name.substr(4, 2) : name.substr(5, 2);
}

// Sets `text` as the tooltip of `widget` and as the name a screen reader says.
void describe(QWidget &widget, const QString &text)
{
    widget.setToolTip(text);
    widget.setAccessibleName(text);
}

} // namespace

// The order of the calls matters: the handlers need the controls, and retranslate needs both the
// labels and the Binding that connectHandlers creates. FormCreate comes last because it lists the
// folder, which needs the Binding too.
TForm1::TForm1(std::string programFolder, QWidget *parent, std::optional<std::vector<std::string>> listing)
    : QWidget(parent), OpenDialog1(gui::FileDialog::Kind::Open, PictureFilter, QString(), this),
      SaveDialog1(gui::FileDialog::Kind::Save, PictureFilter, QStringLiteral("bmp"), this),
      CharacterSaveDialog(gui::FileDialog::Kind::Save, CharacterFilter, QStringLiteral("CHR"), this),
      CharacterOpenDialog(gui::FileDialog::Kind::Open, GameFileFilter, QString(), this),
      FStartFolder(std::move(programFolder)), FStartListing(std::move(listing))
{
    gui::setUpMainWindow(*this, caption(), ClientSize);
    createControls();
    connectHandlers();
    gui::followLanguage(*this, [this] { retranslate(); });
    gui::runGuarded([this] { FormCreate(); });
}

// Qt deletes the child widgets in the QWidget base destructor, when this class's own members are
// already gone. The Binding refers to the window and its list, so it goes first, while both are
// whole.
TForm1::~TForm1()
{
    delete Binding;
    // The focus leaving a value edit as the window goes must not reach this window any more.
    for (QLineEdit *edit : ValueEdits)
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
}

void TForm1::createControls()
{
    Panel1 = gui::makePanel(this);
    ListBoxFiles = gui::makeControl<gui::FileListBox>(Panel1, "ListBoxFiles");
    CBCharName = gui::makeControl<QComboBox>(Panel1, "CBCharName");
    EditName = gui::makeControl<QLineEdit>(Panel1, "EditName");
    gui::limitTyping(*EditName, NameMaxLength);
    // Labels and edits are appended in table order, so ValueLabels[i] matches valueLabels()[i] and
    // ValueEdits[i] matches valueEdits()[i]. The rest of the class relies on these shared indexes.
    for (const ValueLabel &layout : valueLabels()) {
        auto *label = gui::makeControl<QLabel>(Panel1, layout.name);
        label->move(gui::unitsToPixels(layout.left), gui::unitsToPixels(layout.top));
        ValueLabels.push_back(label);
    }
    for (const ValueEdit &layout : valueEdits()) {
        auto *edit = gui::makeControl<gui::ValueEdit>(Panel1, layout.name);
        edit->setGeometry(gui::unitsToPixels(layout.left, layout.top, layout.width, ValueEditHeight));
        ValueEdits.push_back(edit);
    }
    ImageAvatar = gui::makeControl<gui::PictureView>(Panel1, "ImageAvatar");
    ButtonSaveAvatar = gui::makeControl<QPushButton>(Panel1, "ButtonSaveAvatar");
    ButtonLoadAvatar = gui::makeControl<QPushButton>(Panel1, "ButtonLoadAvatar");
    Button1 = gui::makeControl<QPushButton>(Panel1, "Button1");
    // The actions are children of the chooser, which deletes them, and with ActionsContextMenu
    // they form its right-click menu.
    ExportCharacter = new QAction(CBCharName);
    ImportCharacter = new QAction(CBCharName);
    CBCharName->addActions({ExportCharacter, ImportCharacter});
    CBCharName->setContextMenuPolicy(Qt::ActionsContextMenu);

    gui::applyGeometry(*this, controlGeometry());
    // Tab order is worked out from positions, so this has to follow the placing of the controls.
    gui::setTabOrderByPosition(*Panel1);
    gui::pressButtonsOnReturn(*this);
    // No file is open yet, so the window starts with its editing controls disabled and no
    // portrait.
    enableControls(false);
    showPicture();
}

void TForm1::connectHandlers()
{
    // QComboBox emits activated only when the user picks an item. The setCurrentIndex calls in
    // showFile and showEditState therefore don't store the old fields over freshly loaded records.
    connect(CBCharName, &QComboBox::activated, this, gui::guarded([this] { CBCharNameClick(); }));
    connect(Button1, &QPushButton::clicked, this, gui::guarded([this] { Button1Click(); }));
    connect(ButtonSaveAvatar, &QPushButton::clicked, this, gui::guarded([this] { ButtonSaveAvatarClick(); }));
    connect(ButtonLoadAvatar, &QPushButton::clicked, this, gui::guarded([this] { ButtonLoadAvatarClick(); }));
    connect(ExportCharacter, &QAction::triggered, this, gui::guarded([this] { ExportCharacterClick(); }));
    connect(ImportCharacter, &QAction::triggered, this, gui::guarded([this] { ImportCharacterClick(); }));
    auto *filter =
        new gui::KeyPressFilter([this](QObject *sender, QChar &key) { EditKeyPressValue(sender, key); }, this);
    for (QLineEdit *edit : ValueEdits)
        filter->watch(edit);
    // Leaving an edit or pressing Return replaces the typed text with the number that will be
    // stored. The index is captured by value, so each edit keeps its own.
    for (std::size_t i = 0; i < ValueEdits.size(); ++i)
        connect(ValueEdits[i], &QLineEdit::editingFinished, this, [this, i] { ShowStoredValue(i); });
    // The window is passed both as the widget and as the view that supplies and shows the file's
    // contents.
    Binding = new session::WindowBinding(*this, *ListBoxFiles, *this, gui::unitsToPixels(ListItemHeight));
    Binding->setFieldCaption([this](const std::string &code) { return fieldCaption(code); });
    Binding->setHelp([] { return helpText(); });
    connect(ListBoxFiles, &gui::FileListBox::userChose, this, gui::guarded([this] { ListBoxFilesClick(); }));
    Binding->watch(*EditName);
    for (QLineEdit *edit : ValueEdits)
        Binding->watch(*edit);
}

QString TForm1::caption()
{
    return tr("Charsmith by Velmar v.%1").arg(QStringLiteral(SMITH_VERSION));
}

void TForm1::retranslate()
{
    Binding->setCaption(caption());
    describe(*CBCharName, tr("The characters of the file"));
    describe(*EditName, tr("The character's name (16 letters of the game at most)"));
    // Label texts are set before the edits are described, because fieldCaption reads the caption
    // back from the label. In the other order the tooltips would keep the previous language.
    for (std::size_t i = 0; i < ValueLabels.size(); ++i) {
        const ValueLabel &layout = valueLabels()[i];
        ValueLabels[i]->setText(tr(layout.caption));
        ValueLabels[i]->adjustSize();
        describe(*ValueLabels[i], tr("%1: second value, then first value").arg(fieldCaption(codeOf(layout.name))));
    }
    for (std::size_t i = 0; i < ValueEdits.size(); ++i)
        describe(*ValueEdits[i], valueTip(valueEdits()[i], fieldCaption(codeOf(valueEdits()[i].name))));
    describe(*ImageAvatar, tr("Portrait, 32 x 32 pixels in the game's palette"));
    ButtonSaveAvatar->setText(tr("Сохранить"));
    ButtonLoadAvatar->setText(tr("Загрузить"));
    Button1->setText(tr("Сохранить файл"));
    for (QPushButton *button : {ButtonSaveAvatar, ButtonLoadAvatar, Button1})
        gui::fitCaption(*button);
    ExportCharacter->setText(tr("Export character..."));
    ImportCharacter->setText(tr("Import character..."));
    SaveDialog1.Title = tr("Export the portrait as a BMP picture");
    OpenDialog1.Title = tr("Import a BMP picture as the portrait");
    CharacterSaveDialog.Title = tr("Export the character as a character file");
    CharacterOpenDialog.Title = tr("Import a character from a character file or saved game");
}

QString TForm1::helpText()
{
    return tr("<h3>Charsmith</h3>"
              "<p>Edits the characters of the game's character files (*.CHR) and saved games (*.GAM). The list shows "
              "the game files of the game folder and of its subfolders; a click opens one and keeps other programs "
              "out of it until it is saved or another is chosen.</p>"
              "<p><b>Values.</b> Each attribute has two values, 0 to 255: the left edit is the second value, the right "
              "one the first. LP (life points) and AP (astral points) have two values each, 0 to 65535, in the same "
              "order. A larger number wraps around; the edit shows what will be saved once you leave it.</p>"
              "<p><b>Name.</b> Up to 16 letters of the game; letters the game cannot store are refused.</p>"
              "<p><b>Portrait.</b> Export writes a 32 x 32 BMP picture; import reads one back, matching its colours "
              "to the game's palette when they differ.</p>"
              "<p><b>Copies.</b> Each save first copies the file into the folder <i>backups</i> beside it (the newest "
              "ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user "
              "settings.</p>"
              "<p><b>Keys.</b> Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, "
              "Ctrl+Shift+Z or Ctrl+Y redo, Tab next field, F1 this page. The list's context menu offers the same, "
              "and the language.</p>");
}

// Finds the label with the same two-letter code and returns its present, translated text without
// the colon, or the code itself if no label has it.
QString TForm1::fieldCaption(const std::string &code) const
{
    for (std::size_t i = 0; i < ValueLabels.size(); ++i)
        if (codeOf(valueLabels()[i].name) == code) {
            QString caption = ValueLabels[i]->text();
            return caption.endsWith(QLatin1Char(':')) ? caption.chopped(1) : caption;
        }
    return QString::fromStdString(code);
}

void TForm1::FormCreate()
{
    Names = gamedata::NameCodec::LoadFromResources();
    // The names codec is loaded first since showFile needs it. std::exchange leaves FStartListing
    // empty after its one use, whereas a plain move would leave an optional that still counts as
    // filled.
    Binding->listFolder(FStartFolder, std::exchange(FStartListing, std::nullopt));
    AvatarPalette = picture::LoadPaletteFromResource("AVATAR");
}

// Gives the dialogs their starting folder; suggestFileName also falls back on it while a dialog
// has no file name yet.
void TForm1::folderListed(const std::string &folder)
{
    for (gui::FileDialog *dialog : {&OpenDialog1, &SaveDialog1, &CharacterSaveDialog, &CharacterOpenDialog})
        dialog->InitialDir = QString::fromStdString(folder);
}

void TForm1::ListBoxFilesClick()
{
    Binding->openChosen();
}

// Reads the slots into SlotBuffer and appends one chooser item per name, so an item's position
// serves as its slot index. Items are added to what is there: the chooser must be empty
// beforehand, as clearFile leaves it.
void TForm1::showFile(gamedata::GameFile &file)
{
    const std::vector<std::string> listNames = file.ReadCharacterSlots(SlotBuffer);
    for (const std::string &listName : listNames) {
        CBCharName->addItem(QString::fromStdString(Names.ToText(listName))); // shown as the name is
        // The last item is the one just added; a width of 0 with a fixed height sets only the row
        // height.
        CBCharName->setItemData(CBCharName->count() - 1, QSize(0, gui::unitsToPixels(ListItemHeight)),
                                Qt::SizeHintRole);
    }
    if (CBCharName->count() > 0) {
        // The chooser is set before ShowCharacter, which takes the slot from it, and CurrentSlot
        // must agree with both.
        CBCharName->setCurrentIndex(0);
        CurrentSlot = 0;
        ShowCharacter();
    }
    // Comes after the chooser is filled, because enableControls looks at its count.
    enableControls(true);
}

void TForm1::clearFile()
{
    ClearCharacter();
    CBCharName->clear();
    // Disabling a focused edit can make it emit editingFinished. The chooser is empty by now, so
    // ShowStoredValue leaves the cleared edit blank.
    enableControls(false);
}

// Saving needs only an open file, but the name and value edits also need at least one character.
// The portrait buttons are left to showPicture, which goes by whether there is a picture.
void TForm1::enableControls(bool fileOpen)
{
    const bool character = fileOpen && CBCharName->count() > 0;
    Button1->setEnabled(fileOpen);
    CBCharName->setEnabled(character);
    EditName->setEnabled(character);
    for (QLineEdit *edit : ValueEdits)
        edit->setEnabled(character);
}

// Applies the fields to a copy of the slots, so SlotBuffer and the controls stay as they are and
// half-finished typing can be looked at without an error. With no character shown, the copy is
// returned unchanged.
gamedata::SlotArray TForm1::slotsWithEdits(QString &overlongName)
{
    gamedata::SlotArray records = SlotBuffer;
    if (CBCharName->count() == 0)
        return records;
    gamedata::CharacterRecord &record = records.at(static_cast<std::size_t>(CurrentSlot));
    try {
        gamedata::SetHeroName(record, Names.ToField(EditName->text().toStdString()));
    } catch (const gamedata::ENameRefused &) {
        // The record keeps its stored name, and the refused text goes to the caller separately.
        // The argument is not touched otherwise, so it should come in empty.
        overlongName = EditName->text();
    }
    for (std::size_t i = 0; i < ValueEdits.size(); ++i)
        gamedata::SetValue(record, valueEdits()[i].field,
                           static_cast<std::uint32_t>(ParseEditValue(ValueEdits[i]->text())));
    picture::StorePortrait(Avatar, AvatarPalette, AvatarRule, record);
    return records;
}

// The string is the raw bytes of all slots, followed by the name text if the codec refused it.
// That tail makes typing in a refused name change the state as well.
std::string TForm1::editState()
{
    QString overlongName;
    const gamedata::SlotArray records = slotsWithEdits(overlongName);
    std::string state(reinterpret_cast<const char *>(records.data()), sizeof records);
    return state + overlongName.toStdString();
}

// Takes a string made by editState, which is at least as long as SlotBuffer; a shorter one would
// make the copy read past its end.
void TForm1::showEditState(const std::string &state)
{
    QString ignored;
    // Must be taken before SlotBuffer is overwritten. It includes what is typed in the fields,
    // which SlotBuffer alone lacks until the next store, so the comparison below is with what the
    // user sees.
    const gamedata::SlotArray before = slotsWithEdits(ignored);
    std::memcpy(SlotBuffer.data(), state.data(), sizeof SlotBuffer);
    // The chooser goes to the first character the step changes.
    for (std::size_t i = 0; i < SlotBuffer.size() && static_cast<int>(i) < CBCharName->count(); ++i)
        if (SlotBuffer[i] != before[i]) {
            // If no record differs, for instance when only a refused name changed, CurrentSlot
            // stays where it is.
            CurrentSlot = static_cast<std::int32_t>(i);
            break;
        }
    for (int i = 0; i < CBCharName->count(); ++i)
        CBCharName->setItemText(
            i, QString::fromStdString(Names.ToText(gamedata::GetListName(SlotBuffer.at(static_cast<std::size_t>(i))))));
    // ShowCharacter reads the slot from the chooser, so the chooser moves first.
    CBCharName->setCurrentIndex(CurrentSlot);
    ShowCharacter();
    // Bytes beyond the slots are a refused name. It is put back last, since ShowCharacter has just
    // filled the edit with the record's stored name.
    if (state.size() > sizeof SlotBuffer)
        EditName->setText(QString::fromStdString(state.substr(sizeof SlotBuffer)));
}

// Null while no file is open; the export and import handlers test for that.
gamedata::GameFile *TForm1::currentFile() const
{
    return Binding->session().file();
}

// The chooser already stands on the new character while the fields still hold the old one. The
// fields are stored under CurrentSlot first, then the new record is shown, and only then does
// CurrentSlot move on.
void TForm1::CBCharNameClick()
{
    const int picked = CBCharName->currentIndex();
    try {
        StoreCharacter(CurrentSlot);
    } catch (...) {
        // The fields still show slot CurrentSlot; so does the chooser again.
        CBCharName->setCurrentIndex(CurrentSlot);
        // Passing the error on also skips the two steps below, so the refused name stays on screen
        // to be corrected.
        throw;
    }
    ShowCharacter();
    CurrentSlot = picked;
}

void TForm1::Button1Click()
{
    Binding->save();
}

// Stores the fields at once, so a refused name throws before there is anything to write. The
// returned function reads SlotBuffer when it is called, not now, and refers to this window and to
// the file, so both must outlive it.
session::FileView::Write TForm1::takeEdits(gamedata::GameFile &file)
{
    StoreCharacter(CurrentSlot);
    return [this, &file](platform::SafetyNet net) { file.WriteCharacterSlots(SlotBuffer, net); };
}

// The name is converted before the record is touched: if it is refused, the exception leaves the
// whole record as it was.
void TForm1::StoreCharacter(std::int32_t slot)
{
    gamedata::NameField name;
    try {
        name = Names.ToField(EditName->text().toStdString());
    } catch (...) {
        // The name that does not fit is where the player shortens it.
        EditName->setFocus();
        EditName->selectAll();
        throw;
    }
    gamedata::CharacterRecord &record = SlotBuffer.at(static_cast<std::size_t>(slot));
    gamedata::SetHeroName(record, name);
    for (std::size_t i = 0; i < ValueEdits.size(); ++i) {
        // Rewrites the edit to the fitted number first, so that screen and record agree: 300 typed
        // for a one-byte value becomes 44 in both.
        ShowStoredValue(i);
        gamedata::SetValue(record, valueEdits()[i].field, ValueEdits[i]->text().toUInt());
    }
    // AvatarRule decides how the picture's pixels become the record's, so an imported portrait
    // reaches the record here and not when it is loaded.
    picture::StorePortrait(Avatar, AvatarPalette, AvatarRule, record);
}

// Works from the chooser's index and not from CurrentSlot, which CBCharNameClick updates only
// afterwards. An empty chooser has index -1, and nothing is changed then.
void TForm1::ShowCharacter()
{
    const int slot = CBCharName->currentIndex();
    if (slot < 0)
        return;
    const gamedata::CharacterRecord &record = SlotBuffer.at(static_cast<std::size_t>(slot));
    EditName->setText(QString::fromStdString(Names.ToText(gamedata::GetHeroName(record))));
    for (std::size_t i = 0; i < ValueEdits.size(); ++i)
        ValueEdits[i]->setText(QString::number(gamedata::GetValue(record, valueEdits()[i].field)));
    picture::ShowPortrait(Avatar, record, AvatarPalette);
    // A picture made from a record already has the record's pixel values. A colour-matching rule
    // left from an earlier import must not be applied to it.
    AvatarRule = PixelRule::OwnValues;
    showPicture();
}

void TForm1::ClearCharacter()
{
    EditName->clear();
    for (QLineEdit *edit : ValueEdits)
        edit->clear();
}

// Puts the typed number through the same fitting as the field: 65536 in a two-byte field wraps to
// 0.
void TForm1::ShowStoredValue(std::size_t i)
{
    if (CBCharName->count() == 0)
        return; // no character shown: the edits stay empty
    const auto typed = static_cast<std::uint32_t>(ParseEditValue(ValueEdits[i]->text()));
    const QString stored = QString::number(gamedata::FittedValue(valueEdits()[i].field, typed));
    // setText moves the cursor to the end and clears the edit's undo history, so text that is
    // already right is left alone.
    if (ValueEdits[i]->text() != stored)
        ValueEdits[i]->setText(stored);
}

// Passes digits and backspace (character 8) and turns other keys into the null character. The size
// is not checked here: 999 can be typed into a one-byte edit and becomes 231 when the edit is
// left.
void TForm1::EditKeyPressValue(QObject *, QChar &key)
{
    if (key != QChar(8) && (key < QLatin1Char('0') || key > QLatin1Char('9')))
        key = QChar(0);
}

void TForm1::ButtonSaveAvatarClick()
{
    // Declared before the dialog opens, so the directory is set back on a cancel or an error as
    // well.
    const RestoreCurrentDir restore(Binding->session().folder());
    suggestPictureName();
    if (const std::optional<std::string> path = pickPictureFile(SaveDialog1))
        Avatar.SaveToFile(*path);
}

// The new picture goes through loading, the size check and the colour question in a local
// variable. Until all of that succeeds, Avatar and AvatarRule keep their old values, so an error
// or a cancel changes nothing.
void TForm1::ButtonLoadAvatarClick()
{
    const RestoreCurrentDir restore(Binding->session().folder());
    const std::optional<std::string> path = pickPictureFile(OpenDialog1);
    if (!path)
        return;
    picture::Bitmap picture;
    picture.LoadFromFile(*path);
    picture::CheckPortraitSize(picture, QFileInfo(OpenDialog1.FileName).fileName());
    const std::optional<PixelRule> rule = ruleFor(picture);
    if (!rule)
        return;
    // Rule and picture are replaced together, because showPicture and StoreCharacter apply the one
    // to the other.
    AvatarRule = *rule;
    Avatar = std::move(picture);
    showPicture();
    if (!Avatar.Empty())
        Binding->markChanged();
}

// Asks only when RuleWithoutAsking gives no answer. An empty result means the user cancelled, and
// the caller then drops the picture.
std::optional<PixelRule> TForm1::ruleFor(const picture::Bitmap &chosen)
{
    if (const std::optional<PixelRule> rule = picture::RuleWithoutAsking(chosen, AvatarPalette))
        return rule;
    return gui::ask(gui::Choice<std::optional<PixelRule>>{tr("The picture's colours are not the game's palette."),
                                                          {{PixelRule::NearestColours, tr("Match colours")},
                                                           {PixelRule::OwnValues, tr("Keep pixel values")},
                                                           {std::nullopt, tr("Cancel")}},
                                                          PixelRule::NearestColours,
                                                          std::nullopt},
                    this);
}

void TForm1::suggestPictureName()
{
    QString name = EditName->text().trimmed();
    // These characters are not allowed in Windows file names; a name like A/B? becomes A_B_.bmp.
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        name.replace(c, QLatin1Char('_'));
    // A leading dot would make a hidden file on Unix-like systems, so such a name gives way to the
    // default, as an empty one does.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = tr("portrait");
    suggestFileName(SaveDialog1, name + QStringLiteral(".bmp"));
}

// Builds the file name from the record's name in the game's own bytes, not from the edit, so the
// fields must be stored beforehand.
void TForm1::suggestCharacterFileName()
{
    const gamedata::NameField gameName = gamedata::GetHeroName(SlotBuffer.at(static_cast<std::size_t>(CurrentSlot)));
    const std::string name = gamedata::DosCharacterFileName(std::string(gameName.begin(), gameName.end()));
    suggestFileName(CharacterSaveDialog, QString::fromStdString(name));
}

// Keeps to the folder of the dialog's last file name and uses InitialDir only while there is none.
void TForm1::suggestFileName(gui::FileDialog &dialog, const QString &name)
{
    const QString folder = dialog.FileName.isEmpty() ? dialog.InitialDir : QFileInfo(dialog.FileName).absolutePath();
    dialog.FileName = QDir::toNativeSeparators(QDir(folder).filePath(name));
}

// Returns nothing when the user cancels or declines to replace a file, and throws when the choice
// is the open game file. The exception type follows the dialog's kind: create for saving, open for
// loading.
std::optional<std::string> TForm1::pickOtherFile(gui::FileDialog &dialog) const
{
    if (!dialog.Execute())
        return std::nullopt;
    const std::string path = gui::fileSystemName(dialog.FileName);
    if (currentFile() && currentFile()->IsFile(path)) {
        if (dialog.kind() == gui::FileDialog::Kind::Save)
            throw platform::EFCreateError(platform::ExpandFileName(path), OpenHereText);
        throw platform::EFOpenError(platform::ExpandFileName(path), OpenHereText);
    }
    // Asked after the check above, so the user is not asked about replacing a file that would be
    // refused anyway.
    if (dialog.kind() == gui::FileDialog::Kind::Save && !dialog.mayReplaceChosen())
        return std::nullopt;
    return path;
}

void TForm1::ExportCharacterClick()
{
    if (!currentFile() || CBCharName->count() == 0)
        return;
    const RestoreCurrentDir restore(Binding->session().folder());
    // Brings SlotBuffer up to date, for both the suggested name and the record written. A refused
    // name throws here, before a dialog appears.
    StoreCharacter(CurrentSlot);
    suggestCharacterFileName();
    if (const std::optional<std::string> path = pickOtherFile(CharacterSaveDialog))
        gamedata::WriteCharacterFile(*path, SlotBuffer.at(static_cast<std::size_t>(CurrentSlot)));
}

// Replaces the whole record of the current slot, including edits not yet stored. Only SlotBuffer
// changes; the open file gets the record at the next save.
void TForm1::ImportCharacterClick()
{
    if (!currentFile() || CBCharName->count() == 0)
        return;
    const RestoreCurrentDir restore(Binding->session().folder());
    const std::optional<std::string> path = pickOtherFile(CharacterOpenDialog);
    if (!path)
        return;
    const std::optional<gamedata::CharacterRecord> record = pickRecord(*path);
    if (!record)
        return;
    // The record goes into SlotBuffer before ShowCharacter, which reads it from there. The chooser
    // shows the list name, while the edit shows the hero name.
    SlotBuffer.at(static_cast<std::size_t>(CurrentSlot)) = *record;
    CBCharName->setItemText(CurrentSlot, QString::fromStdString(Names.ToText(gamedata::GetListName(*record))));
    ShowCharacter();
    Binding->markChanged();
}

// A file with a single record needs no question; otherwise the user picks one by name, and
// cancelling returns nothing.
std::optional<gamedata::CharacterRecord> TForm1::pickRecord(const std::string &path)
{
    const std::vector<gamedata::OfferedRecord> offered = gamedata::RecordsOffered(path);
    if (offered.size() == 1)
        return offered.front().Record;
    gui::Choice<std::optional<std::size_t>> choice{
        tr("Which character of \"%1\"?").arg(QFileInfo(QString::fromStdString(path)).fileName()),
        {},
        std::nullopt,
        std::nullopt};
    // The answer carries the record's index, so two characters with the same name can still be
    // told apart.
    for (std::size_t i = 0; i < offered.size(); ++i)
        choice.answers.push_back({i, QString::fromStdString(Names.ToText(gamedata::GetHeroName(offered[i].Record)))});
    choice.answers.push_back({std::nullopt, tr("Cancel")});
    const std::optional<std::size_t> picked = gui::ask(choice, this);
    if (!picked)
        return std::nullopt;
    return offered[*picked].Record;
}

// Without a portrait on show no dialog opens, neither for saving nor for loading.
std::optional<std::string> TForm1::pickPictureFile(gui::FileDialog &dialog) const
{
    if (Avatar.Empty())
        return std::nullopt;
    return pickOtherFile(dialog);
}

// Call this after each change to Avatar or AvatarRule: the preview and the two portrait buttons
// are derived from them and don't follow by themselves.
void TForm1::showPicture()
{
    // What a store will make of the picture, in the palette's colours.
    ImageAvatar->setPicture(picture::StoredLook(Avatar, AvatarPalette, AvatarRule));
    ButtonSaveAvatar->setEnabled(!Avatar.Empty());
    ButtonLoadAvatar->setEnabled(!Avatar.Empty());
}

std::int32_t TForm1::ParseEditValue(const QString &text)
{
    // The namespace is spelled out because the bare name would find this member instead of the
    // free function.
    return charsmith::ParseEditValue(text.toStdString()); // non-ASCII characters are never digits
}

} // namespace charsmith
