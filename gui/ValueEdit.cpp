#include "gui/ValueEdit.h"

#include "gui/Geometry.h"

#include <QPainter>

namespace gui {

namespace {
// Qt draws a line edit's text two pixels in from its contents on each side; the frame
// takes one of them.
constexpr int QtInnerMargin = 2;
constexpr int FrameWidth = 1;
constexpr int ValueFontUnits = 15;
} // namespace

ValueEdit::ValueEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(FrameWidth - QtInnerMargin, 0, FrameWidth - QtInnerMargin, 0);
    QFont smaller = font();
    smaller.setPixelSize(unitsToPixels(ValueFontUnits));
    setFont(smaller);
}

void ValueEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Dark : QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace gui
