/*
 * Holds the window's geometry as constant tables and gives them out as spans. The window walks the
 * edit and label tables to create one control per row, then uses the same row index to find the
 * record field an edit belongs to. Two letters inside the control names tie edits to labels, so
 * names are data here and not only identifiers. Positions are design units, which the window
 * scales to pixels.
 */
#include "charsmith/ui/Form1Layout.h"

namespace charsmith {

namespace {

using gamedata::AttributeFirst;
using gamedata::AttributeSecond;

// Edits of a pair start 40 units apart, so a width of 33 leaves a gap of 7: 400 + 33 = 433, and
// the next starts at 440.
constexpr int AttributeWidth = 33;
// The wider pairs start 80 units apart and keep the same gap: 400 + 73 = 473, and the next starts
// at 480.
constexpr int PointsWidth = 73;

// Each row shows the second value to the left of the first.
constexpr ValueEdit ValueEditTable[] = {
    {"EditCR1", AttributeFirst(0), 440, 88, AttributeWidth},
    {"EditCR2", AttributeSecond(0), 400, 88, AttributeWidth},
    {"EditWD1", AttributeFirst(1), 440, 120, AttributeWidth},
    {"EditWD2", AttributeSecond(1), 400, 120, AttributeWidth},
    {"EditCH1", AttributeFirst(2), 440, 152, AttributeWidth},
    {"EditCH2", AttributeSecond(2), 400, 152, AttributeWidth},
    {"EditDX1", AttributeFirst(3), 440, 184, AttributeWidth},
    {"EditDX2", AttributeSecond(3), 400, 184, AttributeWidth},
    {"EditAG1", AttributeFirst(4), 440, 216, AttributeWidth},
    {"EditAG2", AttributeSecond(4), 400, 216, AttributeWidth},
    {"EditIN1", AttributeFirst(5), 440, 248, AttributeWidth},
    {"EditIN2", AttributeSecond(5), 400, 248, AttributeWidth},
    {"EditST1", AttributeFirst(6), 440, 280, AttributeWidth},
    {"EditST2", AttributeSecond(6), 400, 280, AttributeWidth},
    {"EditSN1", AttributeFirst(7), 560, 88, AttributeWidth},
    {"EditSN2", AttributeSecond(7), 520, 88, AttributeWidth},
    {"EditAC1", AttributeFirst(8), 560, 120, AttributeWidth},
    {"EditAC2", AttributeSecond(8), 520, 120, AttributeWidth},
    {"EditCL1", AttributeFirst(9), 560, 152, AttributeWidth},
    {"EditCL2", AttributeSecond(9), 520, 152, AttributeWidth},
    {"EditAV1", AttributeFirst(10), 560, 184, AttributeWidth},
    {"EditAV2", AttributeSecond(10), 520, 184, AttributeWidth},
    {"EditNE1", AttributeFirst(11), 560, 216, AttributeWidth},
    {"EditNE2", AttributeSecond(11), 520, 216, AttributeWidth},
    {"EditCU1", AttributeFirst(12), 560, 248, AttributeWidth},
    {"EditCU2", AttributeSecond(12), 520, 248, AttributeWidth},
    {"EditVI1", AttributeFirst(13), 560, 280, AttributeWidth},
    {"EditVI2", AttributeSecond(13), 520, 280, AttributeWidth},
    {"EditLP1", gamedata::LP1, 480, 320, PointsWidth},
    {"EditLP2", gamedata::LP2, 400, 320, PointsWidth},
    {"EditAP1", gamedata::AP1, 480, 352, PointsWidth},
    {"EditAP2", gamedata::AP2, 400, 352, PointsWidth},
};

// Each label stands 4 units below the top of its edits. "MЖ:" starts with a Latin M.
constexpr ValueLabel ValueLabelTable[] = {
    {"LabelCR", QT_TRANSLATE_NOOP("charsmith::TForm1", "MЖ:"), 360, 92},
    {"LabelWD", QT_TRANSLATE_NOOP("charsmith::TForm1", "МД:"), 360, 124},
    {"LabelCH", QT_TRANSLATE_NOOP("charsmith::TForm1", "ОБ:"), 360, 156},
    {"LabelDX", QT_TRANSLATE_NOOP("charsmith::TForm1", "СК:"), 360, 188},
    {"LabelAG", QT_TRANSLATE_NOOP("charsmith::TForm1", "ЛВ:"), 360, 220},
    {"LabelIN", QT_TRANSLATE_NOOP("charsmith::TForm1", "ИН:"), 360, 252},
    {"LabelST", QT_TRANSLATE_NOOP("charsmith::TForm1", "СЛ:"), 360, 284},
    {"LabelLP", QT_TRANSLATE_NOOP("charsmith::TForm1", "ОЖ:"), 360, 324},
    {"LabelAP", QT_TRANSLATE_NOOP("charsmith::TForm1", "ОА:"), 360, 356},
    {"LabelSN", QT_TRANSLATE_NOOP("charsmith::TForm1", "СВ:"), 480, 92},
    {"LabelAC", QT_TRANSLATE_NOOP("charsmith::TForm1", "АФ:"), 480, 124},
    {"LabelCL", QT_TRANSLATE_NOOP("charsmith::TForm1", "КФ:"), 480, 156},
    {"LabelAV", QT_TRANSLATE_NOOP("charsmith::TForm1", "ЖД:"), 480, 188},
    {"LabelNE", QT_TRANSLATE_NOOP("charsmith::TForm1", "НФ:"), 480, 220},
    {"LabelCU", QT_TRANSLATE_NOOP("charsmith::TForm1", "ЛБ:"), 480, 252},
    {"LabelVI", QT_TRANSLATE_NOOP("charsmith::TForm1", "ВС:"), 480, 284},
};

// From ListBoxFiles on, the names are the strings TForm1::createControls gives its widgets; rename
// a control in both places, or its row no longer names it.
constexpr gui::ControlGeometry ControlTable[] = {
    {"Panel1", 0, 0, 598, 597},
    {"ListBoxFiles", 1, 1, 352, 595},
    {"CBCharName", 360, 8, 233, 28},
    {"EditName", 360, 48, 233, 28},
    {"ImageAvatar", 360, 392, 128, 128},
    {"ButtonSaveAvatar", 496, 392, 97, 33},
    {"ButtonLoadAvatar", 496, 432, 97, 33},
    {"Button1", 360, 552, 233, 33},
};

} // namespace

// Row i describes the i-th edit the window creates, so reordering rows moves edit and field
// together. The span stays valid for the whole run because the table is static.
std::span<const ValueEdit> valueEdits()
{
    return ValueEditTable;
}
// The rows are not in the order of the edits: LP and AP stand before SN. Match a label to an edit
// by its two-letter code, not by index.
std::span<const ValueLabel> valueLabels()
{
    return ValueLabelTable;
}
std::span<const gui::ControlGeometry> controlGeometry()
{
    // Rows are name, left, top, width and height.
    return ControlTable;
}

} // namespace charsmith
