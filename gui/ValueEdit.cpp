#include "gui/ValueEdit.h"

#include "gui/Geometry.h"

#include <QLineEdit>

namespace gui {

namespace {
// Qt draws a line edit's text two pixels in from its contents on each side.
constexpr int QtInnerMargin = 2;
constexpr int ValueFontUnits = 15;
} // namespace

void styleValueEdit(QLineEdit &edit)
{
    edit.setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(dark); padding: 0px; "
                                      "background: palette(base); }"));
    edit.setTextMargins(-QtInnerMargin, 0, -QtInnerMargin, 0);
    QFont font = edit.font();
    font.setPixelSize(unitsToPixels(ValueFontUnits));
    edit.setFont(font);
}

} // namespace gui
