/*
 * Holds the window's fixed tables: object names and tips of the name edits, and every control's
 * place in design units. The object name links a created control to its row of geometry.
 */
#include "namesmith/ui/Form1Layout.h"

namespace namesmith {

namespace {

// The order is the slot order: row i describes the edit that shows name i of the file.
constexpr NameEdit NameEditTable[] = {
    {"EditChar1", QT_TRANSLATE_NOOP("namesmith::TForm1", "Party member 1")},
    {"EditChar2", QT_TRANSLATE_NOOP("namesmith::TForm1", "Party member 2")},
    {"EditChar3", QT_TRANSLATE_NOOP("namesmith::TForm1", "Party member 3")},
    {"EditChar4", QT_TRANSLATE_NOOP("namesmith::TForm1", "Party member 4")},
    {"EditChar5", QT_TRANSLATE_NOOP("namesmith::TForm1", "Party member 5")},
    {"EditChar6", QT_TRANSLATE_NOOP("namesmith::TForm1", "Party member 6")},
    {"EditCompanion", QT_TRANSLATE_NOOP("namesmith::TForm1", "Companion")},
};

// EditChar1, with top 8 and height 28, lands at pixel 5 and is 19 high, its bottom edge 36
// becoming 24.
constexpr gui::ControlGeometry ControlTable[] = {
    {"Panel1", 0, 0, 567, 597},       {"ListBoxFiles", 1, 1, 352, 595}, {"EditChar1", 360, 8, 201, 28},
    {"EditChar2", 360, 48, 201, 28},  {"EditChar3", 360, 88, 201, 28},  {"EditChar4", 360, 128, 201, 28},
    {"EditChar5", 360, 168, 201, 28}, {"EditChar6", 360, 208, 201, 28}, {"EditCompanion", 360, 248, 201, 28},
    {"Button1", 360, 288, 201, 33},
};

} // namespace

std::span<const NameEdit, gamedata::SlotCount> nameEdits()
{
    // The span's fixed extent makes a table with other than SlotCount rows fail to compile.
    return NameEditTable;
}

std::span<const gui::ControlGeometry> controlGeometry()
{
    return ControlTable;
}

} // namespace namesmith
