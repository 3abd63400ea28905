// What Charsmith's undo holds: the demo folder's saved game opened, then EDITS edits of one
// value, each typed and left as a player does (one undo step each); prints the heap in use
// once the file is open and after the edits, in bytes:
//   undo_probe FOLDER/ EDITS
#include "charsmith/ui/Unit1.h"
#include "gui/FileListBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

std::size_t heapInUse()
{
    return ::mallinfo2().uordblks;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: undo_probe FOLDER/ EDITS\n");
        return 2;
    }
    QApplication application(argc, argv);
    charsmith::TForm1 window(argv[1]);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    window.findChild<gui::FileListBox *>(QStringLiteral("ListBoxFiles"))->chooseEntry("GAME1.GAM");
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("EditCR1"));
    const std::size_t opened = heapInUse();
    const int edits = std::atoi(argv[2]);
    for (int i = 0; i < edits; ++i) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(i % 2 == 0 ? 7 : 8));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    std::printf("%zu %zu\n", opened, heapInUse());
    return 0;
}
