#include "gui/ValueEdit.h"

#include "gui/Geometry.h"

#include <QPainter>
#include <QValidator>

namespace gui {

namespace {
// Qt draws a line edit's text two pixels in from its contents on each side; the frame
// takes one of them.
constexpr int QtInnerMargin = 2;
constexpr int FrameWidth = 1;
constexpr int ValueFontUnits = 15;

// Takes every text with its other characters left out, the cursor kept after the same digits.
class DigitsOnly : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        QString digits;
        int cursor = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (!input[i].isDigit() || input[i].unicode() > 0x7F)
                continue;
            digits += input[i];
            if (i < pos)
                ++cursor;
        }
        input = digits;
        pos = cursor;
        return Acceptable;
    }
};
} // namespace

ValueEdit::ValueEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(FrameWidth - QtInnerMargin, 0, FrameWidth - QtInnerMargin, 0);
    // Only the size is the edit's own: the family stays the window's, also when the window
    // takes its font after the edit is made. (A copy of font() would keep the family the
    // edit had at birth, the application's, which the window's own font is meant to replace.)
    QFont smaller;
    smaller.setPixelSize(unitsToPixels(ValueFontUnits));
    setFont(smaller);
    setValidator(new DigitsOnly(this));
}

void ValueEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Dark : QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace gui
