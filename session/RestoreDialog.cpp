/*
 * Asks which backup copy of a game file to restore and returns its position in the vector the
 * caller passed. The text of a copy is built in one place, so the list and an installed answerer
 * get the same wording. A modal dialog is shown unless setCopyAnswerer has put a function in
 * place, which then answers instead. Copies with a refusal are listed for information but cannot
 * be picked.
 */
#include "session/RestoreDialog.h"

#include "gui/Translation.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace session {

namespace {

// Holds the one answerer of the process; while it is empty, chooseCopy shows the dialog.
CopyAnswerer &currentAnswerer()
{
    static CopyAnswerer answerer;
    return answerer;
}

// Free functions have no class to take a translation context from, so it is named here;
// translations are looked up under exactly this string.
QString tr(const char *text)
{
    return QCoreApplication::translate("session::RestoreDialog", text);
}

QListWidget *copyList(const std::vector<GameFileSession::Copy> &copies, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("ListCopies"));
    list->setWordWrap(true);
    list->setAlternatingRowColors(true);
    list->setSpacing(2);
    for (const GameFileSession::Copy &copy : copies) {
        auto *item = new QListWidgetItem(copyText(copy), list);
        // Without these two flags the row cannot be selected, so the dialog does not return a
        // refused copy.
        if (!copy.refusal.empty())
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
    return list;
}

} // namespace

// A refusal takes the place of the differences. A copy with two differences takes three lines: its
// label, then one for each, translated separately.
QString copyText(const GameFileSession::Copy &copy)
{
    QString text = QString::fromStdString(copy.label) + QLatin1Char('\n');
    if (!copy.refusal.empty())
        return text + tr("Cannot be restored: %1").arg(gui::localizedMessage(QString::fromStdString(copy.refusal)));
    if (copy.differences.empty())
        return text + tr("The same as the file.");
    QStringList lines;
    for (const std::string &line : copy.differences)
        lines.append(gui::localizedMessage(QString::fromStdString(line)));
    return text + lines.join(QLatin1Char('\n'));
}

void setCopyAnswerer(CopyAnswerer answerer)
{
    currentAnswerer() = std::move(answerer);
}

std::optional<std::size_t> chooseCopy(const QString &fileName, const std::vector<GameFileSession::Copy> &copies,
                                      QWidget *parent)
{
    if (currentAnswerer()) {
        QStringList texts;
        for (const GameFileSession::Copy &copy : copies)
            texts.append(copyText(copy));
        return currentAnswerer()(texts);
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Restore a backup of \"%1\"").arg(fileName));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(copies.empty() ? tr("There is no backup copy of this file yet.")
                                                : tr("The copies, newest first, and what restoring one changes:"),
                                 &dialog));
    // Rows are added in the vector's order and not sorted, so row 2 is copies[2]; the index
    // returned below depends on it.
    QListWidget *list = copyList(copies, &dialog);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *restore = buttons->addButton(tr("Restore"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Nothing is selected at first. With no copies this stays disabled and only cancelling is
    // left.
    restore->setEnabled(false);
    QObject::connect(list, &QListWidget::itemSelectionChanged, &dialog,
                     [&] { restore->setEnabled(!list->selectedItems().isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(560, 420);
    // Accepting without a selection counts as cancelling, which also keeps first() from being
    // called on an empty list.
    if (dialog.exec() != QDialog::Accepted || list->selectedItems().isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(list->row(list->selectedItems().first()));
}

} // namespace session
