/*
 * Turns positions and sizes in design units into Qt pixels, places a window's controls by object
 * name, and derives the Tab order from where they ended up. setTabOrderByPosition reads current
 * positions, so it belongs after applyGeometry.
 */
#include "gui/Geometry.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace gui {

int unitsToPixels(int units)
{
    return static_cast<int>(std::lround(units * 2.0 / 3.0));
}

QRect unitsToPixels(int left, int top, int width, int height)
{
    const int x = unitsToPixels(left);
    const int y = unitsToPixels(top);
    // The width is the distance between two rounded edges. Left 1 and width 352 give x 1, right
    // edge 235 and width 234, where rounding 352 alone would give 235 and overlap the neighbour.
    return QRect(x, y, unitsToPixels(left + width) - x, unitsToPixels(top + height) - y);
}

QSize unitsToPixels(QSize units)
{
    return QSize(unitsToPixels(units.width()), unitsToPixels(units.height()));
}

void applyGeometry(QWidget &parent, std::span<const ControlGeometry> table)
{
    for (const ControlGeometry &control : table) {
        auto *widget = parent.findChild<QWidget *>(QString::fromLatin1(control.name));
        Q_ASSERT_X(widget, "applyGeometry", control.name);
        if (widget)
            widget->setGeometry(unitsToPixels(control.left, control.top, control.width, control.height));
    }
}

void setTabOrderByPosition(QWidget &parent)
{
    QList<QWidget *> widgets;
    for (QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus)
            widgets.append(child);
    // y is compared before x, so controls whose tops differ by even one pixel count as separate
    // rows.
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget *a, const QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace gui
