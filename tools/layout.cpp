// Prints where a window's controls lie, in logical pixels from the window's top left at
// 100 %, from the same layout tables the windows are built from, so that the tests that
// click real windows (the X11 suite, the package and Windows checks) derive nothing:
//   layout charsmith|namesmith
// One line per control, "NAME X Y" at its centre, then "ROW<n> X Y" for the file list's
// rows 0 to 9 (at a fifth of the list's width).
#include "charsmith/ui/Form1Layout.h"
#include "gui/Geometry.h"
#include "namesmith/ui/Form1Layout.h"

#include <QPoint>
#include <QRect>

#include <cstdio>
#include <cstring>
#include <span>

namespace {

void print(const char *name, QPoint at)
{
    std::printf("%s %d %d\n", name, at.x(), at.y());
}

void printWindow(std::span<const gui::ControlGeometry> controls, int itemHeight)
{
    QRect list;
    for (const gui::ControlGeometry &control : controls) {
        const QRect rect = gui::unitsToPixels(control.left, control.top, control.width, control.height);
        print(control.name, rect.center());
        if (std::strcmp(control.name, "ListBoxFiles") == 0)
            list = rect;
    }
    for (int row = 0; row < 10; ++row) {
        const std::string name = "ROW" + std::to_string(row);
        print(name.c_str(),
              {list.left() + list.width() / 5, list.top() + gui::unitsToPixels(1 + itemHeight * row + itemHeight / 2)});
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "charsmith") == 0) {
        printWindow(charsmith::controlGeometry(), charsmith::ListItemHeight);
        for (const charsmith::ValueEdit &edit : charsmith::valueEdits())
            print(edit.name, gui::unitsToPixels(edit.left, edit.top, edit.width, charsmith::ValueEditHeight).center());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "namesmith") == 0) {
        printWindow(namesmith::controlGeometry(), namesmith::ListItemHeight);
        return 0;
    }
    std::fprintf(stderr, "usage: layout charsmith|namesmith\n");
    return 2;
}
