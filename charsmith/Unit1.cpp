/*
 * The window that edits the characters of one game file. Choosing a file reads its slots into
 * SlotBuffer, where edits gather; the fields show one slot at a time, and StoreCharacter() and
 * ShowCharacter() move it to and from the buffer. Choosing another character stores the fields
 * first; Button1Click() stores them too, then writes the buffer to CurrentFile and closes it. The
 * portrait is held in Avatar and follows the same path, with import from and export to bitmap
 * files beside it. The click handlers run through gui::guarded and throw to refuse.
 */
#include "charsmith/Unit1.h"

#include "charsmith/Form1Layout.h"
#include "charsmith/Portrait.h"
#include "gamedata/GameFile.h"
#include "gui/Controls.h"
#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/GameFolder.h"
#include "gui/KeyPressFilter.h"
#include "gui/PictureView.h"
#include "gui/TypingLimit.h"
#include "gui/ValueEdit.h"
#include "gui/WindowSetup.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace charsmith {

namespace {

constexpr int NameMaxLength = 15;
// Why a picture file that is the open game file is refused: its lock is this window's own.
constexpr const char *kOpenHere = "The file is open in this program as the game file being edited";
const QString PictureFilter = QStringLiteral("*.bmp|*.bmp");

// Sets the current directory back to the program's folder when a handler ends, however it ends.
class RestoreCurrentDir {
public:
    // Holds a reference, not a copy: the string must outlive this object, as the form's
    // FProgramFolder does for its handlers.
    explicit RestoreCurrentDir(const std::string &folder) : m_folder(folder) {}
    ~RestoreCurrentDir() { platform::SetCurrentDir(m_folder); }

private:
    const std::string &m_folder;
};

std::string fileSystemName(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// A digit's value in bases up to 16; 99 for any other character.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Above either base, so the comparison with the base in ParseEditValue() ends the reading. In
    // base 10 a letter ends it as well, since 'a' gives 10.
    return 99;
}

} // namespace

TForm1::TForm1(std::string programFolder, QWidget *parent)
    : QWidget(parent), OpenDialog1(gui::FileDialog::Kind::Open, PictureFilter, QString(), this),
      SaveDialog1(gui::FileDialog::Kind::Save, PictureFilter, QStringLiteral("bmp"), this),
      FProgramFolder(std::move(programFolder))
{
    gui::setUpMainWindow(*this, QStringLiteral("Charsmith by Velmar v.1.2.2"), ClientSize);
    createControls();
    connectHandlers();
    gui::runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    Panel1 = gui::makePanel(this);
    ListBoxFiles = gui::makeControl<gui::FileListBox>(Panel1, "ListBoxFiles");
    CBCharName = gui::makeControl<QComboBox>(Panel1, "CBCharName");
    EditName = gui::makeControl<QLineEdit>(Panel1, "EditName");
    gui::limitTyping(*EditName, NameMaxLength);

    for (const ValueLabel &layout : valueLabels()) {
        auto *label = gui::makeControl<QLabel>(Panel1, layout.name, QString::fromUtf8(layout.caption));
        label->move(gui::unitsToPixels(layout.left), gui::unitsToPixels(layout.top));
        label->adjustSize();
    }
    for (const ValueEdit &layout : valueEdits()) {
        auto *edit = gui::makeControl<QLineEdit>(Panel1, layout.name);
        gui::styleValueEdit(*edit);
        edit->setGeometry(gui::unitsToPixels(layout.left, layout.top, layout.width, ValueEditHeight));
        // ValueEdits keeps the order of valueEdits(): StoreCharacter() and ShowCharacter() pair a
        // box with its record field by index alone.
        ValueEdits.push_back(edit);
    }

    ImageAvatar = gui::makeControl<gui::PictureView>(Panel1, "ImageAvatar");
    ButtonSaveAvatar = gui::makeControl<QPushButton>(Panel1, "ButtonSaveAvatar", QStringLiteral("Сохранить"));
    ButtonLoadAvatar = gui::makeControl<QPushButton>(Panel1, "ButtonLoadAvatar", QStringLiteral("Загрузить"));
    Button1 = gui::makeControl<QPushButton>(Panel1, "Button1", QStringLiteral("Сохранить файл"));

    gui::applyGeometry(*this, controlGeometry());
    // Goes by where the controls lie, so it has to follow the geometry.
    gui::setTabOrderByPosition(*Panel1);
}

void TForm1::connectHandlers()
{
    connect(ListBoxFiles, &gui::FileListBox::userChose, this, gui::guarded([this] { ListBoxFilesClick(); }));
    connect(CBCharName, &QComboBox::activated, this, gui::guarded([this] { CBCharNameClick(); }));
    connect(Button1, &QPushButton::clicked, this, gui::guarded([this] { Button1Click(); }));
    connect(ButtonSaveAvatar, &QPushButton::clicked, this, gui::guarded([this] { ButtonSaveAvatarClick(); }));
    connect(ButtonLoadAvatar, &QPushButton::clicked, this, gui::guarded([this] { ButtonLoadAvatarClick(); }));
    auto *filter =
        new gui::KeyPressFilter([this](QObject *sender, QChar &key) { EditKeyPressValue(sender, key); }, this);
    for (QLineEdit *edit : ValueEdits)
        filter->watch(edit);
}

void TForm1::FormCreate()
{
    OpenDialog1.InitialDir = SaveDialog1.InitialDir = QFile::decodeName(FProgramFolder.c_str());
    Names = gamedata::NameCodec::LoadFromResources();
    platform::SetCurrentDir(FProgramFolder);
    ListBoxFiles->setEntries(gui::listGameFiles(FProgramFolder), gui::unitsToPixels(ListItemHeight));
    AvatarPalette = LoadPaletteFromResource("AVATAR");
}

void TForm1::ListBoxFilesClick()
{
    // The old file is let go before the new one is opened, so a failure below leaves no file for
    // Button1Click() to write.
    CurrentFile.reset();
    ClearCharacter();
    CBCharName->clear();

    const std::optional<std::string> entry = ListBoxFiles->selectedEntry();
    if (!entry)
        return;
    std::unique_ptr<gamedata::GameFile> opened = gamedata::OpenGameFile(*entry);
    if (!opened)
        return;
    // A file that cannot be read whole closes with `opened` and is never written.
    const std::vector<std::string> listNames = opened->ReadCharacterSlots(SlotBuffer);
    CurrentFile = std::move(opened);
    for (const std::string &listName : listNames) {
        CBCharName->addItem(QString::fromStdString(gamedata::NameCodec::ListText(listName)));
        CBCharName->setItemData(CBCharName->count() - 1, QSize(0, gui::unitsToPixels(ListItemHeight)),
                                Qt::SizeHintRole);
    }
    FileKind = CurrentFile->Kind();
    if (CBCharName->count() > 0) {
        // Setting the index from code does not emit activated, so the slot and the fields are set
        // here directly.
        CBCharName->setCurrentIndex(0);
        CurrentSlot = 0;
        ShowCharacter();
    }
}

void TForm1::CBCharNameClick()
{
    // The chooser already shows the new pick while the fields still hold the old slot, so the
    // fields are stored under CurrentSlot. Going from slot 0 to 2 stores into 0, shows 2
    // (ShowCharacter() asks the chooser), then sets CurrentSlot to 2.
    const int picked = CBCharName->currentIndex();
    try {
        StoreCharacter(CurrentSlot);
    } catch (...) {
        // The fields still show slot CurrentSlot; so does the chooser again.
        CBCharName->setCurrentIndex(CurrentSlot);
        throw;
    }
    ShowCharacter();
    CurrentSlot = picked;
}

void TForm1::Button1Click()
{
    if (!CurrentFile)
        return;
    StoreCharacter(CurrentSlot);
    // If the write throws, the file stays open and the fields stay filled, so the save can be
    // tried again.
    CurrentFile->WriteCharacterSlots(SlotBuffer);
    CurrentFile.reset();
    ClearCharacter();
    CBCharName->clear();
}

void TForm1::StoreCharacter(std::int32_t slot)
{
    // Converted before the record is touched, so an exception here leaves the slot unchanged.
    const gamedata::NameField name = Names.ToField(EditName->text().toStdString());
    gamedata::CharacterRecord &record = SlotBuffer.at(static_cast<std::size_t>(slot));
    gamedata::SetHeroName(record, name);
    for (std::size_t i = 0; i < ValueEdits.size(); ++i)
        gamedata::SetValue(record, valueEdits()[i].field,
                           static_cast<std::uint32_t>(ParseEditValue(ValueEdits[i]->text())));
    StorePortrait(Avatar, AvatarPalette, record);
}

void TForm1::ShowCharacter()
{
    const int slot = CBCharName->currentIndex();
    if (slot < 0)
        return;
    const gamedata::CharacterRecord &record = SlotBuffer.at(static_cast<std::size_t>(slot));
    EditName->setText(QString::fromStdString(Names.ToText(gamedata::GetHeroName(record))));
    for (std::size_t i = 0; i < ValueEdits.size(); ++i)
        ValueEdits[i]->setText(QString::number(gamedata::GetValue(record, valueEdits()[i].field)));
    ShowPortrait(Avatar, record, AvatarPalette);
    showPicture();
}

void TForm1::ClearCharacter()
{
    EditName->clear();
    for (QLineEdit *edit : ValueEdits)
        edit->clear();
}

void TForm1::EditKeyPressValue(QObject *, QChar &key)
{
    // Code 8 is backspace. Signs, $ and x are replaced too, though ParseEditValue() would read
    // them.
    if (key != QChar(8) && (key < QLatin1Char('0') || key > QLatin1Char('9')))
        key = QChar(0);
}

void TForm1::ButtonSaveAvatarClick()
{
    const RestoreCurrentDir restore(FProgramFolder);
    // ShowCharacter() is what first fills Avatar, so there is nothing to export until a character
    // has been shown.
    if (Avatar.Empty() || !SaveDialog1.Execute())
        return;
    const std::string path = fileSystemName(SaveDialog1.FileName);
    if (CurrentFile && CurrentFile->IsFile(path))
        throw platform::EFCreateError(platform::ExpandFileName(path), kOpenHere);
    Avatar.SaveToFile(path);
}

void TForm1::ButtonLoadAvatarClick()
{
    const RestoreCurrentDir restore(FProgramFolder);
    if (Avatar.Empty() || !OpenDialog1.Execute())
        return;
    const std::string path = fileSystemName(OpenDialog1.FileName);
    if (CurrentFile && CurrentFile->IsFile(path))
        throw platform::EFOpenError(platform::ExpandFileName(path), kOpenHere);
    // Read into a local first: a file that fails to load or has the wrong size leaves Avatar as it
    // was.
    gui::Bitmap picture;
    picture.LoadFromFile(path);
    CheckPortraitSize(picture, QFileInfo(OpenDialog1.FileName).fileName());
    // Changes only the window's picture; the record gets it at the next StoreCharacter(), on a
    // change of character or a save.
    Avatar = std::move(picture);
    showPicture();
}

void TForm1::showPicture()
{
    ImageAvatar->setPicture(Avatar.Image());
}

// Skips leading spaces, takes one sign and a hex prefix ($, x or 0x), then reads digits up to the
// first that does not fit. Blank text, a lone sign or a lone prefix gives 0; "12ab" gives 12,
// "$1F" gives 31, and "-5" gives -5 but "-5z" gives 5.
std::int32_t TForm1::ParseEditValue(const QString &text)
{
    const std::string s = text.toStdString(); // non-ASCII characters are never digits
    std::size_t at = s.find_first_not_of(' ');
    if (at == std::string::npos)
        return 0;
    bool negative = false;
    if (s[at] == '-' || s[at] == '+')
        negative = s[at++] == '-';
    int base = 10;
    // After a lone sign the position equals s.size(): the test guards the index, and compare()
    // accepts that position.
    if (at < s.size() && (s[at] == '$' || s[at] == 'x' || s[at] == 'X')) {
        base = 16;
        at += 1;
    } else if (s.compare(at, 2, "0x") == 0 || s.compare(at, 2, "0X") == 0) {
        base = 16;
        at += 2;
    }
    // Reading stops before a digit that could overflow the 32 bits.
    const std::int64_t limit = base == 10 ? 214748364 : 268435455;
    // The 64 bits hold what one more digit makes of a value at the limit: 214748364 becomes at
    // most 2147483649, and 268435455 (0x0FFFFFFF) at most 0xFFFFFFFF. "12345678901" stops after
    // ten digits, with 1234567890.
    std::int64_t value = 0;
    bool anyDigit = false;
    for (; at < s.size() && digitValue(s[at]) < base && value <= limit; ++at) {
        value = value * base + digitValue(s[at]);
        anyDigit = true;
    }
    // Only a text read to its end is negated; otherwise the digits read so far count.
    const bool readToEnd = anyDigit && at == s.size();
    // "$FFFFFFFF" turns into -1 here, and the cast in StoreCharacter() turns it back into
    // 4294967295 for the record.
    return static_cast<std::int32_t>(readToEnd && negative ? -value : value);
}

} // namespace charsmith
