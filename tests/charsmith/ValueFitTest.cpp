// The largest value of each field is shown whole in its edit: the ink of "255" and
// "65535" in the rendered edit is as wide as the same text drawn with nothing in its way.
// CTest runs this at 100 %, 150 % and 200 % (QT_SCALE_FACTOR).
#include "CharsmithFixture.h"
#include "charsmith/ui/Form1Layout.h"

#include <QPainter>

namespace {

// The span of columns holding ink (clearly dark pixels) at least `inset` pixels in from
// every edge; -1 for the first column when there is none.
std::pair<int, int> inkColumns(const QImage &image, int inset)
{
    int first = -1;
    int last = -1;
    for (int x = inset; x < image.width() - inset; ++x)
        for (int y = inset; y < image.height() - inset; ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return {first, last};
}

int inkWidth(std::pair<int, int> columns)
{
    return columns.first < 0 ? 0 : columns.second - columns.first + 1;
}

// The text drawn in `font` on white, at the device pixel ratio `ratio`.
QImage freeText(const QString &text, const QFont &font, qreal ratio)
{
    QImage image(QSize(200, 60) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, 40), text);
    return image;
}

} // namespace

TEST_F(CharsmithWindow, TheLargestValueOfEveryFieldIsShownWhole)
{
    Bytes hero = characterRecord(1, "HERO");
    auto &record = *reinterpret_cast<gamedata::CharacterRecord *>(hero.data());
    for (const charsmith::ValueEdit &edit : charsmith::valueEdits())
        gamedata::SetValue(record, edit.field, edit.field.Size == 1 ? 255 : 65535);
    folder.write("HERO.CHR", hero);
    open();
    choose("HERO.CHR");
    for (const charsmith::ValueEdit &layout : charsmith::valueEdits()) {
        QLineEdit &edit = control(layout.name);
        SCOPED_TRACE(layout.name);
        edit.deselect();
        edit.setCursorPosition(edit.text().size()); // where typing leaves it: the end in view
        const QImage shown = edit.grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const int inset = qCeil(ratio); // the frame
        const std::pair<int, int> columns = inkColumns(shown, inset);
        const int expected = inkWidth(inkColumns(freeText(edit.text(), edit.font(), ratio), 0));
        EXPECT_GE(inkWidth(columns), expected - qCeil(ratio)) << edit.text().toStdString();
        EXPECT_GT(columns.first, inset) << "the first digit touches the left edge";
        EXPECT_LT(columns.second, shown.width() - 1 - inset) << "the last digit touches the right edge";
    }
}
