#pragma once
// The editor window's layout in design units and which record field each value edit shows.
#include "gamedata/CharacterRecord.h"
#include "gui/Geometry.h"

#include <array>
#include <span>

namespace charsmith {

constexpr QSize ClientSize{598, 597};
constexpr int ListItemHeight = 20;
constexpr int ValueEditHeight = 28;

struct ValueEdit {
    const char *name;
    gamedata::Field field; // one byte for an attribute value, two for LP and AP
    int left;
    int top;
    int width;
};

struct ValueLabel {
    const char *name;
    const char *caption; // UTF-8
    int left;
    int top;
};

// The 32 value edits, in the order of the record's fields.
std::span<const ValueEdit> valueEdits();
std::span<const ValueLabel> valueLabels();
// Every other control's place and size.
std::span<const gui::ControlGeometry> controlGeometry();

} // namespace charsmith
