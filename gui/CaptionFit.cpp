/*
 * Shrinks a button's font one pixel at a time until the caption fits the width its style leaves,
 * or the smallest size is reached.
 */
#include "gui/CaptionFit.h"

#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace gui {

namespace {

constexpr int SmallestPixels = 8;

// The width the button's style gives its caption.
int captionRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

} // namespace

void fitCaption(QAbstractButton &button)
{
    // Starting from the parent's font undoes an earlier shrinking, so a caption that has become
    // shorter gets its full size back.
    QFont font = button.parentWidget() ? button.parentWidget()->font() : button.font();
    button.setFont(font);
    const int room = captionRoom(button);
    int pixels = QFontInfo(font).pixelSize();
    while (QFontMetrics(font).horizontalAdvance(button.text()) > room && pixels > SmallestPixels) {
        font.setPixelSize(--pixels);
        button.setFont(font);
    }
}

} // namespace gui
