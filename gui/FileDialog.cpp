/*
 * Gets a path from Qt's file dialog, or from the answerer in place, and keeps it in FileName. That
 * member is both the result and the starting point of the next run. Callers that write should ask
 * mayReplaceChosen after Execute, because the Qt dialog's own overwrite question is turned off.
 */
#include "gui/FileDialog.h"

#include "gui/Question.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace gui {

namespace {
FileDialog::Answerer &currentAnswerer()
{
    static FileDialog::Answerer answerer;
    return answerer;
}

// "description|pattern" as Qt writes a name filter: "description (pattern)".
QString qtNameFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    // "Game files|*.GAM" becomes "Game files (*.GAM)"; a filter without exactly one bar is passed
    // on unchanged.
    return parts.size() == 2 ? parts[0] + QStringLiteral(" (") + parts[1] + QLatin1Char(')') : filter;
}
} // namespace

std::string fileSystemName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

FileDialog::FileDialog(Kind kind, const QString &filter, const QString &defaultSuffix, QWidget *parent)
    : m_kind(kind), m_filter(filter), m_defaultSuffix(defaultSuffix), m_parent(parent)
{
}

void FileDialog::setAnswerer(Answerer answerer)
{
    currentAnswerer() = std::move(answerer);
}

bool FileDialog::Execute()
{
    const std::optional<QString> chosen = currentAnswerer() ? currentAnswerer()(*this) : runQtDialog();
    // A cancel leaves FileName as it was, so the earlier choice survives.
    if (!chosen)
        return false;
    FileName = *chosen;
    // An answerer bypasses the suffix handling of Qt's dialog, so it is repeated here. With the
    // suffix "bmp", "face" becomes "face.bmp" and "face.png" stays.
    if (m_kind == Kind::Save && !m_defaultSuffix.isEmpty() && QFileInfo(FileName).suffix().isEmpty())
        FileName += QLatin1Char('.') + m_defaultSuffix;
    return true;
}

bool FileDialog::mayReplaceChosen() const
{
    // A free name returns true without a question.
    return !QFileInfo::exists(FileName) ||
           ask(Choice<bool>{tr("\"%1\" already exists. Replace it?").arg(QDir::toNativeSeparators(FileName)),
                            {{true, tr("Replace")}, {false, tr("Cancel")}},
                            false,
                            false},
               m_parent);
}

std::optional<QString> FileDialog::runQtDialog() const
{
    QFileDialog dialog(m_parent);
    if (!Title.isEmpty())
        dialog.setWindowTitle(Title);
    dialog.setAcceptMode(m_kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile also accepts a name that does not exist yet, for opening as well as saving.
    dialog.setFileMode(m_kind == Kind::Folder ? QFileDialog::Directory : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ShowDirsOnly, m_kind == Kind::Folder);
    if (!m_filter.isEmpty())
        dialog.setNameFilter(qtNameFilter(m_filter));
    dialog.setDefaultSuffix(m_defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name kept from before takes precedence over InitialDir: the dialog opens in its folder
    // with that file preselected.
    dialog.setDirectory(FileName.isEmpty() ? InitialDir : QFileInfo(FileName).absolutePath());
    if (!FileName.isEmpty())
        dialog.selectFile(QFileInfo(FileName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace gui
