#include "gui/FileListBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace gui {

namespace {
constexpr int PathRole = Qt::UserRole;
}

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::selectionMoved);
}

void FileListBox::setEntries(const std::vector<std::string> &paths, int itemHeight)
{
    const QSignalBlocker blocker(this);
    clear();
    for (const std::string &path : paths) {
        const QByteArray bytes = QByteArray::fromStdString(path);
        auto *item = new QListWidgetItem(QString::fromUtf8(bytes), this);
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

void FileListBox::selectEntry(const std::optional<std::string> &path)
{
    const QSignalBlocker blocker(this);
    clearSelection();
    for (int row = 0; path && row < count(); ++row)
        if (item(row)->data(PathRole).toByteArray().toStdString() == *path) {
            setCurrentRow(row);
            break;
        }
}

void FileListBox::chooseEntry(const std::string &path)
{
    selectEntry(path);
    if (selectedEntry() == path)
        emit userChose();
}

void FileListBox::selectionMoved()
{
    m_movedSincePress = true;
    if (m_userInput > 0 && !m_buttonDown && !selectedItems().isEmpty())
        emit userChose();
}

template <typename Handle> void FileListBox::asUserInput(Handle handle)
{
    ++m_userInput;
    handle();
    --m_userInput;
}

void FileListBox::setEmptyText(const QString &text)
{
    m_emptyText = text;
    viewport()->update();
}

void FileListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (count() > 0 || m_emptyText.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().averageCharWidth();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    asUserInput([&] { QListWidget::keyPressEvent(event); });
}

void FileListBox::mousePressEvent(QMouseEvent *event)
{
    m_movedSincePress = false;
    m_buttonDown = event->button() == Qt::LeftButton;
    asUserInput([&] { QListWidget::mousePressEvent(event); });
}

// The second press of a double click is a press like any other: the item view would
// otherwise skip it when it lands where the first one did, even after the program moved
// the selection away in between (a cancelled question puts it back on the open file).
void FileListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void FileListBox::mouseMoveEvent(QMouseEvent *event)
{
    asUserInput([&] { QListWidget::mouseMoveEvent(event); });
}

void FileListBox::mouseReleaseEvent(QMouseEvent *event)
{
    asUserInput([&] { QListWidget::mouseReleaseEvent(event); });
    if (event->button() != Qt::LeftButton)
        return;
    m_buttonDown = false;
    // What the press and any drag selected is chosen once the button is up, so that the
    // handler (and any question it asks) never runs while the list holds the mouse. A
    // click on the entry that was already selected is a choice too.
    const QListWidgetItem *released = itemAt(event->position().toPoint());
    if (m_movedSincePress ? !selectedItems().isEmpty() : released && released->isSelected())
        emit userChose();
}

QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // One entry stays selected: Ctrl+click or Ctrl+Space on it does not take it away.
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (index.isValid() && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect;
    return flags;
}

} // namespace gui
