// A caption wider than its fixed button takes a smaller font until it fits; one that fits
// keeps the window's font.
#include "gui/CaptionFit.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

int room(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

} // namespace

TEST(CaptionFit, AWideCaptionTakesASmallerFontAndANarrowOneKeepsTheWindows)
{
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(16);
    window.setFont(font);
    QPushButton narrow(QString::fromUtf8("Сохранить"), &window);
    narrow.setGeometry(0, 0, 60, 24);
    QPushButton wide(QString::fromUtf8("Сохранить"), &window);
    wide.setGeometry(0, 30, 300, 24);
    gui::fitCaption(narrow);
    gui::fitCaption(wide);
    EXPECT_LT(QFontInfo(narrow.font()).pixelSize(), 16);
    EXPECT_LE(QFontMetrics(narrow.font()).horizontalAdvance(narrow.text()), room(narrow));
    EXPECT_EQ(QFontInfo(wide.font()).pixelSize(), 16);
}
