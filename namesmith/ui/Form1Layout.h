#pragma once
// The renamer window's layout in design units, and its seven name edits.
#include "gamedata/CharacterRecord.h"
#include "gui/Geometry.h"

#include <span>

namespace namesmith {

constexpr QSize ClientSize{567, 597};
constexpr int ListItemHeight = 20;

struct NameEdit {
    const char *name;
    const char *tip; // what the edit holds, as its tooltip says
};

// EditChar1 to EditChar6 and EditCompanion: names 0 to 6 of a saved game.
std::span<const NameEdit, gamedata::SlotCount> nameEdits();
// Every control's place and size.
std::span<const gui::ControlGeometry> controlGeometry();

} // namespace namesmith
