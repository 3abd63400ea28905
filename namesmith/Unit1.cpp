#include "namesmith/Unit1.h"

#include "gamedata/GameFile.h"
#include "gamedata/NameField.h"
#include "gui/Controls.h"
#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/GameFolder.h"
#include "gui/Geometry.h"
#include "gui/Text1251.h"
#include "gui/TypingLimit.h"
#include "gui/WindowSetup.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace namesmith {

namespace {

constexpr QSize ClientSize{567, 597};
constexpr int ListItemHeight = 20;
constexpr int NameMaxLength = 15;

constexpr const char *kEditNames[] = {"EditChar1", "EditChar2", "EditChar3",    "EditChar4",
                                      "EditChar5", "EditChar6", "EditCompanion"};
constexpr const char *kEditTips[] = {"Party member 1", "Party member 2", "Party member 3", "Party member 4",
                                     "Party member 5", "Party member 6", "Companion"};

constexpr gui::ControlGeometry kControls[] = {
    {"Panel1", 0, 0, 567, 597},       {"ListBoxFiles", 1, 1, 352, 595}, {"EditChar1", 360, 8, 201, 28},
    {"EditChar2", 360, 48, 201, 28},  {"EditChar3", 360, 88, 201, 28},  {"EditChar4", 360, 128, 201, 28},
    {"EditChar5", 360, 168, 201, 28}, {"EditChar6", 360, 208, 201, 28}, {"EditCompanion", 360, 248, 201, 28},
    {"Button1", 360, 288, 201, 33},
};

std::string convertedForDisplay(std::string gameName, const gamedata::TranslitTableType &reverseTable)
{
    gamedata::ApplyTranslit(reverseTable, gameName, true);
    return gameName;
}

} // namespace

TForm1::TForm1(std::string programFolder, QWidget *parent) : QWidget(parent), FProgramFolder(std::move(programFolder))
{
    gui::setUpMainWindow(*this, QStringLiteral("Namesmith by Velmar"), ClientSize);
    createControls();
    connect(ListBoxFiles, &gui::FileListBox::userChose, this, gui::guarded([this] { ListBoxFilesClick(); }));
    connect(Button1, &QPushButton::clicked, this, gui::guarded([this] { Button1Click(); }));
    gui::runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    Panel1 = gui::makePanel(this);
    ListBoxFiles = gui::makeControl<gui::FileListBox>(Panel1, "ListBoxFiles");
    for (std::size_t i = 0; i < NameEdits.size(); ++i) {
        NameEdits[i] = gui::makeControl<QLineEdit>(Panel1, kEditNames[i]);
        NameEdits[i]->setToolTip(QString::fromLatin1(kEditTips[i]));
        gui::limitTyping(*NameEdits[i], NameMaxLength);
        NameEdits[i]->setEnabled(false);
    }
    Button1 = gui::makeControl<QPushButton>(Panel1, "Button1", QStringLiteral("Save File"));
    gui::applyGeometry(*this, kControls);
    gui::setTabOrderByPosition(*Panel1);
}

void TForm1::FormCreate()
{
    TranslitTable = gamedata::LoadTranslitTable("translit");
    TranslitReverseTable = gamedata::LoadTranslitTable("translit_revers");
    platform::SetCurrentDir(FProgramFolder);
    ListBoxFiles->setEntries(gui::listGameFiles(FProgramFolder), gui::unitsToPixels(ListItemHeight));
}

void TForm1::ListBoxFilesClick()
{
    CurrentFile.reset();
    clearEdits();
    setEditsEnabled(false);

    const std::optional<std::string> entry = ListBoxFiles->selectedEntry();
    if (!entry)
        return;
    std::unique_ptr<gamedata::GameFile> opened = gamedata::OpenGameFile(*entry);
    if (!opened)
        return;
    // A file that cannot be read whole closes with `opened` and is never written.
    const std::vector<std::string> names = opened->ReadPartyNames();
    CurrentFile = std::move(opened);
    if (CurrentFile->Kind() == gamedata::fkCharacter) {
        NameEdits[0]->setEnabled(true);
        NameEdits[0]->setText(gui::fromCp1251(convertedForDisplay(names[0], TranslitReverseTable)));
    } else {
        for (std::size_t i = 0; i < PartyNames.size(); ++i)
            PartyNames[i] = convertedForDisplay(names[i], TranslitReverseTable);
        setEditsEnabled(true);
        for (std::size_t i = 0; i < PartyNames.size(); ++i)
            NameEdits[i]->setText(gui::fromCp1251(PartyNames[i]));
    }
    FileKind = CurrentFile->Kind();
}

void TForm1::Button1Click()
{
    if (!CurrentFile)
        return;
    if (FileKind == gamedata::fkSavedGame)
        for (std::size_t i = 0; i < PartyNames.size(); ++i)
            PartyNames[i] = gui::toCp1251(NameEdits[i]->text());
    CurrentFile->WritePartyNames([this](int i) { return MakeNameField(i); });
    CurrentFile.reset();
    setEditsEnabled(false);
    clearEdits();
}

gamedata::NameField TForm1::MakeNameField(int i) const
{
    const std::string text = FileKind == gamedata::fkCharacter ? gui::toCp1251(NameEdits[0]->text())
                                                               : PartyNames.at(static_cast<std::size_t>(i));
    return gamedata::MakeGameNameField(text, TranslitTable);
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
