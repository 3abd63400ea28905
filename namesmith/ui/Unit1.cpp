/*
 * Runs the window in which the names in a game file are edited, with one edit for each place a
 * name can have. Choosing a file in the list or pressing the button is passed to Binding, which
 * works on the form through its FileView methods: showFile fills the edits, clearFile empties
 * them, and takeEdits turns their text into name fields and returns the function that writes them.
 * Names converts in both directions, so it has to be loaded before a file is shown or saved.
 * editState and showEditState pack the edits into one string and back, and must agree on its
 * format.
 */
#include "namesmith/ui/Unit1.h"

#include "gamedata/GameFile.h"
#include "gui/CaptionFit.h"
#include "gui/Controls.h"
#include "gui/ErrorBox.h"
#include "gui/FileListBox.h"
#include "gui/Geometry.h"
#include "gui/Translation.h"
#include "gui/TypingLimit.h"
#include "gui/WindowSetup.h"
#include "namesmith/ui/Form1Layout.h"
#include "session/window/WindowBinding.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace namesmith {

namespace {
constexpr int NameMaxLength = 15;
} // namespace

TForm1::TForm1(std::string programFolder, QWidget *parent, std::optional<std::vector<std::string>> listing)
    : QWidget(parent), FStartFolder(std::move(programFolder)), FStartListing(std::move(listing))
{
    gui::setUpMainWindow(*this, caption(), ClientSize);
    createControls();
    connect(ListBoxFiles, &gui::FileListBox::userChose, this, gui::guarded([this] { ListBoxFilesClick(); }));
    connect(Button1, &QPushButton::clicked, this, gui::guarded([this] { Button1Click(); }));
    // Binding needs the finished list and edits, so it is made after createControls. The private
    // FileView base can be converted to only inside this class, as here.
    Binding = new session::WindowBinding(*this, *ListBoxFiles, *this, gui::unitsToPixels(ListItemHeight));
    for (QLineEdit *edit : NameEdits)
        Binding->watch(*edit);
    // Given as a function and not as text, so the page is built in the language loaded at the time
    // it is asked for.
    Binding->setHelp([] { return helpText(); });
    // retranslate goes through Binding, so this must not move above the line that creates it.
    gui::followLanguage(*this, [this] { retranslate(); });
    gui::runGuarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // The members and the child widgets still exist in the destructor's body, so Binding goes
    // before the list and edits it was given.
    delete Binding;
}

void TForm1::createControls()
{
    Panel1 = gui::makePanel(this);
    ListBoxFiles = gui::makeControl<gui::FileListBox>(Panel1, "ListBoxFiles");
    for (std::size_t i = 0; i < NameEdits.size(); ++i) {
        NameEdits[i] = gui::makeControl<QLineEdit>(Panel1, nameEdits()[i].name);
        gui::limitTyping(*NameEdits[i], NameMaxLength);
    }
    Button1 = gui::makeControl<QPushButton>(Panel1, "Button1");
    gui::applyGeometry(*this, controlGeometry());
    // The order follows the controls' positions, so the geometry has to be applied first.
    gui::setTabOrderByPosition(*Panel1);
    gui::pressButtonsOnReturn(*this);
    showNoFile();
}

QString TForm1::caption()
{
    return tr("Namesmith by Velmar");
}

void TForm1::retranslate()
{
    Binding->setCaption(caption());
    for (std::size_t i = 0; i < NameEdits.size(); ++i) {
        NameEdits[i]->setToolTip(tr(nameEdits()[i].tip));
        NameEdits[i]->setAccessibleName(NameEdits[i]->toolTip());
        // Read-only marks a place without a character (see showName); only those edits carry a
        // placeholder that needs translating.
        if (NameEdits[i]->isReadOnly())
            NameEdits[i]->setPlaceholderText(tr("no character here"));
    }
    Button1->setText(tr("Save File"));
    // The new language's caption may have another width, so it is fitted after each change of
    // text.
    gui::fitCaption(*Button1);
}

QString TForm1::helpText()
{
    return tr("<h3>Namesmith</h3>"
              "<p>Renames the characters of the game's character files (*.CHR) and saved games (*.GAM). The list "
              "shows the game files of the game folder and of its subfolders; a click opens one and keeps other "
              "programs out of it until it is saved or another is chosen.</p>"
              "<p><b>Names.</b> A character file has one name; a saved game has six party members and the companion, "
              "top to bottom (each edit says which when you point at it). A place without a character cannot be "
              "named. Up to 16 letters of the game; letters the game cannot store are refused.</p>"
              "<p><b>Copies.</b> Each save first copies the file into the folder <i>backups</i> beside it (the newest "
              "ten are kept); Ctrl+R restores one. The game folder and the language are remembered in your user "
              "settings.</p>"
              "<p><b>Keys.</b> Ctrl+S save, Ctrl+O another game folder, Ctrl+R restore a copy, Ctrl+Z undo, "
              "Ctrl+Shift+Z or Ctrl+Y redo, Tab next name, F1 this page. The list's context menu offers the same, "
              "and the language.</p>");
}

void TForm1::FormCreate()
{
    Names = gamedata::NameCodec::LoadFromResources();
    // The exchange leaves FStartListing empty, so a listing made at the start is used once and a
    // later call would pass none.
    Binding->listFolder(FStartFolder, std::exchange(FStartListing, std::nullopt));
}

void TForm1::ListBoxFilesClick()
{
    Binding->openChosen();
}

void TForm1::showFile(gamedata::GameFile &file)
{
    const std::vector<std::string> names = file.ReadPartyNames();
    const std::vector<int> present = file.PresentNames();
    // A character file has one place, a saved game seven.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // PresentNames gives the indices of the places that have a name, so place i is looked up
        // by its number, not by whether its text is empty.
        const bool named = std::find(present.begin(), present.end(), static_cast<int>(i)) != present.end();
        showName(*NameEdits[i], named ? std::optional(QString::fromStdString(Names.ToText(names[i]))) : std::nullopt);
    }
    Button1->setEnabled(true);
}

void TForm1::showName(QLineEdit &edit, const std::optional<QString> &name)
{
    edit.setEnabled(true);
    edit.setReadOnly(!name);
    // A click on an absent place takes the focus there, where typing changes nothing; Tab
    // passes it by.
    edit.setFocusPolicy(name ? Qt::StrongFocus : Qt::ClickFocus);
    edit.setPlaceholderText(name ? QString() : tr("no character here"));
    edit.setText(name.value_or(QString()));
}

void TForm1::clearFile()
{
    showNoFile();
}

void TForm1::showNoFile()
{
    for (QLineEdit *edit : NameEdits) {
        // An empty QString is still a name, unlike nullopt, so the edit gets no placeholder and is
        // not read-only. Disabling comes afterwards because showName enables the edit.
        showName(*edit, QString());
        edit->setEnabled(false);
    }
    Button1->setEnabled(false);
}

void TForm1::Button1Click()
{
    Binding->save();
}

std::string TForm1::editState()
{
    std::string state;
    // Each text ends with a null character, even an empty one, so there are as many terminators as
    // edits and the texts keep their places.
    for (QLineEdit *edit : NameEdits)
        state += edit->text().toStdString() + '\0';
    return state;
}

void TForm1::showEditState(const std::string &state)
{
    std::size_t at = 0;
    for (QLineEdit *edit : NameEdits) {
        // With "Ann" and "Bob" first in the state, the first null is at 3, so the first edit gets
        // characters 0 to 2 and the next search starts at 4.
        const std::size_t end = state.find('\0', at);
        edit->setText(QString::fromStdString(state.substr(at, end - at)));
        at = end + 1;
    }
}

session::FileView::Write TForm1::takeEdits(gamedata::GameFile &file)
{
    // Every field is made before anything is written, so a refused name writes nothing.
    // A name typed into the edit of an absent name is neither made nor written.
    std::map<int, gamedata::NameField> fields;
    for (const int i : file.PresentNames()) {
        QLineEdit *edit = NameEdits.at(static_cast<std::size_t>(i));
        try {
            fields[i] = Names.ToField(edit->text().toStdString());
        } catch (...) {
            // The name that does not fit is where the player shortens it.
            edit->setFocus();
            edit->selectAll();
            throw;
        }
    }
    // The fields are copied, so later typing does not change what is written. The file is held by
    // reference and must outlive the returned function.
    return [&file, fields](platform::SafetyNet net) { file.WritePartyNames(fields, net); };
}

} // namespace namesmith
