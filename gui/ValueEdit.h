#pragma once
// An edit that shows a number in a narrow box.
#include <QLineEdit>

namespace gui {

// A one-pixel frame, no inner margin and a font one unit smaller than the window's, so
// the widest value of a field ("255" in 33 units, "65535" in 73) is shown whole at any
// scale. A wider frame and Qt's own two-pixel margins would leave "255" room for two
// digits. Drawn without a style sheet, which would slow the window's start. What is pasted
// or dropped into it keeps its digits only; the program's own text is taken as it is.
class ValueEdit : public QLineEdit {
public:
    explicit ValueEdit(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace gui
