#pragma once
// Moving a character's portrait between its record and the picture on screen.
#include "picture/LoadPalette.h"
#include "gamedata/CharacterRecord.h"
#include "picture/Bitmap.h"
#include "platform/Errors.h"

#include <QImage>
#include <QString>

#include <optional>

namespace picture {

// An imported picture that is not 32 x 32 pixels.
class EPortraitSize : public platform::Exception {
public:
    EPortraitSize(const QString &fileName, int width, int height);
};

// How a picture's pixels become the portrait's bytes: its own pixel values (8-bit
// pictures only), or the index of the palette colour nearest each pixel's colour.
enum class PixelRule { OwnValues, NearestColours };

// The rule a picture takes without a question: its own values for an 8-bit picture whose
// colour table is the palette (our own export, say), the nearest colours for every other
// depth; nothing for an 8-bit picture with other colours, where the player chooses.
std::optional<PixelRule> RuleWithoutAsking(const Bitmap &picture, const TLogPalette &palette);

// Makes `picture` the record's 32 x 32 portrait in the palette's colours.
void ShowPortrait(Bitmap &picture, const gamedata::CharacterRecord &record, const TLogPalette &palette);

// Copies the picture into the record's portrait by `rule`. An empty picture, or one that
// is not 32 x 32, leaves the record as it is.
void StorePortrait(const Bitmap &picture, const TLogPalette &palette, PixelRule rule,
                   gamedata::CharacterRecord &record);

// What a store by `rule` makes of the picture, in the palette's colours: the portrait the
// game will show. A picture that is not 32 x 32 is returned as it is.
QImage StoredLook(const Bitmap &picture, const TLogPalette &palette, PixelRule rule);

// The palette index whose colour is nearest (smallest squared RGB distance, lowest
// index on a tie).
std::uint8_t NearestPaletteIndex(const TLogPalette &palette, QRgb colour);

// Refuses a picture read for import that is neither empty nor 32 x 32.
void CheckPortraitSize(const Bitmap &picture, const QString &fileName);

} // namespace picture
