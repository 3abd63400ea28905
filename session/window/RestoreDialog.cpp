/*
 * Turns backup copies into readable texts and lets one of them be picked, giving back its position
 * in the vector it was handed. Each text is a number-and-time label followed by the refusal or the
 * list of differences. The texts go either to an installed answerer or into a modal dialog, and
 * both see them in the order of the vector, refused copies included, so a row or an answer is
 * directly an index. The answerer is the one piece of state kept between calls.
 */
#include "session/window/RestoreDialog.h"

#include "catalogue/Language.h"
#include "catalogue/Localized.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimeZone>
#include <QVBoxLayout>

namespace session {

namespace {

// Returned by reference, so that setCopyAnswerer assigns the very object chooseCopy tests. It
// starts as an empty function, which tests false and lets the dialog appear.
CopyAnswerer &currentAnswerer()
{
    static CopyAnswerer answerer;
    return answerer;
}

// The dialog's texts, under the name the translations know them by.
class RestoreDialog {
    // Gives the free functions below a tr() without a QObject. The texts are looked up under this
    // string, so changing it would lose their translations.
    Q_DECLARE_TR_FUNCTIONS(session::RestoreDialog)
};

// The codes of the fields, captioned in each language as the editor's labels are.
[[maybe_unused]] constexpr const char *FieldCodes[] = {
    QT_TRANSLATE_NOOP("Fields", "CR"), QT_TRANSLATE_NOOP("Fields", "WD"), QT_TRANSLATE_NOOP("Fields", "CH"),
    QT_TRANSLATE_NOOP("Fields", "DX"), QT_TRANSLATE_NOOP("Fields", "AG"), QT_TRANSLATE_NOOP("Fields", "IN"),
    QT_TRANSLATE_NOOP("Fields", "ST"), QT_TRANSLATE_NOOP("Fields", "SN"), QT_TRANSLATE_NOOP("Fields", "AC"),
    QT_TRANSLATE_NOOP("Fields", "CL"), QT_TRANSLATE_NOOP("Fields", "AV"), QT_TRANSLATE_NOOP("Fields", "NE"),
    QT_TRANSLATE_NOOP("Fields", "CU"), QT_TRANSLATE_NOOP("Fields", "VI"), QT_TRANSLATE_NOOP("Fields", "LP"),
    QT_TRANSLATE_NOOP("Fields", "AP"),
};

// "No. 12, 15.12.2026 11:30:12" in the player's time zone and language.
QString labelOf(const GameFileSession::Copy &copy)
{
    // A copy without a number is named by its own label alone; its time is not read.
    if (copy.number.empty())
        return catalogue::localized(copy.Label());
    // The parsed value counts as local time at first. Setting the zone to UTC keeps the clock
    // reading and changes only its meaning, and toLocalTime() then converts it: "2026-12-15
    // 09:30:12" shows as 11:30 for a player two hours ahead of UTC. Without the zone, 09:30 would
    // be shown.
    QDateTime made = QDateTime::fromString(QString::fromStdString(copy.madeUtc), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    made.setTimeZone(QTimeZone::utc());
    return RestoreDialog::tr("No. %1, %2")
        .arg(QString::fromStdString(copy.number),
             catalogue::currentLocale().toString(made.toLocalTime(), QLocale::ShortFormat));
}

// "Slot 2, ВСЕВОЛОД: name, CR, LP, portrait", one line per character, then "other bytes".
QStringList changeLines(const gamedata::ContentChanges &changes, const FieldCaption &caption)
{
    QStringList lines;
    for (const gamedata::CharacterChange &change : changes.Characters) {
        // Slots count from 0 in the data and from 1 for the player: Slot 1 is shown as "Slot 2".
        const QString slot = QString::number(change.Slot + 1);
        const QString name = QString::fromStdString(change.Name);
        // A character on one side only has no fields to compare, so its line just says where it
        // is. "From" is the open file and "to" the copy: one that is only in "from" is absent in
        // the copy.
        if (!change.InFrom || !change.InTo) {
            lines.append((change.InFrom ? RestoreDialog::tr("Slot %1, %2: absent in the copy")
                                        : RestoreDialog::tr("Slot %1, %2: present in the copy"))
                             .arg(slot, name));
            continue;
        }
        QStringList fields;
        // Four names are plain words with translations of their own; everything else is taken for
        // a field code and goes through the caller's caption.
        for (const gamedata::FieldChange &field : change.Fields) {
            if (field.Field == "name")
                fields.append(RestoreDialog::tr("name"));
            else if (field.Field == "portrait")
                fields.append(RestoreDialog::tr("portrait"));
            else if (field.Field == "other bytes")
                fields.append(RestoreDialog::tr("other bytes"));
            else if (field.Field == "length")
                fields.append(RestoreDialog::tr("length"));
            else
                fields.append(caption(field.Field));
        }
        // The three values are filled in together, so a "%3" within a character's name is not
        // mistaken for a placeholder.
        lines.append(RestoreDialog::tr("Slot %1, %2: %3").arg(slot, name, fields.join(RestoreDialog::tr(", "))));
    }
    // This flag belongs to the changes as a whole and gets its own last line, apart from the
    // "other bytes" a single character may list.
    if (changes.OtherBytes)
        lines.append(RestoreDialog::tr("other bytes"));
    return lines;
}

// Adds one item per copy in the vector's order and never sorts, because chooseCopy takes the row
// for the index. The parent owns the list, and the list its items.
QListWidget *copyList(const std::vector<GameFileSession::Copy> &copies, const FieldCaption &caption, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("ListCopies"));
    list->setWordWrap(true);
    list->setAlternatingRowColors(true);
    list->setSpacing(2);
    for (const GameFileSession::Copy &copy : copies) {
        auto *item = new QListWidgetItem(copyText(copy, caption), list);
        // A refused copy stays visible with its reason but can be neither selected nor enabled.
        // Leaving it out instead would shift the rows after it away from their indices.
        if (!copy.refusal.Empty())
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
    return list;
}

} // namespace

QString fieldCaption(const std::string &code)
{
    // The context must match the one in FieldCodes. A code without a translation comes back
    // unchanged, so "CR" is then shown as "CR".
    return QCoreApplication::translate("Fields", code.c_str());
}

QString copyText(const GameFileSession::Copy &copy, const FieldCaption &caption)
{
    const QString text = labelOf(copy) + QLatin1Char('\n');
    // A refusal takes the place of the changes, which are not looked at in that case.
    if (!copy.refusal.Empty())
        return text + RestoreDialog::tr("Cannot be restored: %1").arg(catalogue::localized(copy.refusal));
    const QStringList lines = changeLines(copy.changes, caption);
    return text + (lines.isEmpty() ? RestoreDialog::tr("The same as the file.") : lines.join(QLatin1Char('\n')));
}

void setCopyAnswerer(CopyAnswerer answerer)
{
    // Holds for the whole process until the next call replaces it.
    currentAnswerer() = std::move(answerer);
}

std::optional<std::size_t> chooseCopy(const QString &fileName, const std::vector<GameFileSession::Copy> &copies,
                                      const FieldCaption &caption, QWidget *parent)
{
    // The answerer's result is returned as it is, so its index must count the refused copies too.
    // The file name and the parent play no part here.
    if (currentAnswerer()) {
        QStringList texts;
        for (const GameFileSession::Copy &copy : copies)
            texts.append(copyText(copy, caption));
        return currentAnswerer()(texts);
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(RestoreDialog::tr("Restore a backup of \"%1\"").arg(fileName));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(copies.empty()
                                     ? RestoreDialog::tr("There is no backup copy of this file yet.")
                                     : RestoreDialog::tr("The copies, newest first, and what restoring one changes:"),
                                 &dialog));
    QListWidget *list = copyList(copies, caption, &dialog);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *restore = buttons->addButton(RestoreDialog::tr("Restore"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Nothing is selected at first, so the button waits for the first selection and follows it
    // from then on.
    restore->setEnabled(false);
    // The lambda refers to local variables, which works because exec() runs and ends within this
    // function.
    QObject::connect(list, &QListWidget::itemSelectionChanged, &dialog,
                     [&] { restore->setEnabled(!list->selectedItems().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(560, 420);
    // The selection is checked as well as the result, since first() needs at least one item.
    if (dialog.exec() != QDialog::Accepted || list->selectedItems().isEmpty())
        return std::nullopt;
    // Picking the second row of three gives 1.
    return static_cast<std::size_t>(list->row(list->selectedItems().first()));
}

} // namespace session
