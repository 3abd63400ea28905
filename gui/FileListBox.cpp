#include "gui/FileListBox.h"

#include <QKeyEvent>

namespace gui {

namespace {
constexpr int PathRole = Qt::UserRole;
}

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, &FileListBox::userChose);
}

void FileListBox::setEntries(const std::vector<std::string> &paths, int itemHeight)
{
    const QSignalBlocker blocker(this);
    clear();
    for (const std::string &path : paths) {
        const QByteArray bytes = QByteArray::fromStdString(path);
        auto *item = new QListWidgetItem(QString::fromLocal8Bit(bytes), this);
        item->setData(PathRole, bytes);
        item->setSizeHint(QSize(0, itemHeight));
    }
}

std::optional<std::string> FileListBox::selectedEntry() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    return items.first()->data(PathRole).toByteArray().toStdString();
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentItem() && currentItem()->isSelected())
        emit userChose();
}

} // namespace gui
