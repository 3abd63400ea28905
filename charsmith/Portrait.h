#pragma once
// Moving a character's portrait between its record and the picture on screen.
#include "charsmith/LoadPalette.h"
#include "gamedata/CharacterRecord.h"
#include "gui/Bitmap.h"
#include "platform/Errors.h"

#include <QString>

namespace charsmith {

// An imported picture that is not 32 x 32 pixels.
class EPortraitSize : public platform::Exception {
public:
    EPortraitSize(const QString &fileName, int width, int height);
};

// Makes `picture` the record's 32 x 32 portrait in the palette's colours.
void ShowPortrait(gui::Bitmap &picture, const gamedata::CharacterRecord &record, const TLogPalette &palette);

// Copies the picture into the record's portrait: an 8-bit picture's own pixel values,
// or for any other depth the index of the palette colour nearest each pixel. An empty
// picture, or one that is not 32 x 32, leaves the record as it is.
void StorePortrait(const gui::Bitmap &picture, const TLogPalette &palette, gamedata::CharacterRecord &record);

// The palette index whose colour is nearest (smallest squared RGB distance, lowest
// index on a tie).
std::uint8_t NearestPaletteIndex(const TLogPalette &palette, QRgb colour);

// Refuses a picture read for import that is neither empty nor 32 x 32.
void CheckPortraitSize(const gui::Bitmap &picture, const QString &fileName);

} // namespace charsmith
