/*
 * Converts between the portrait bytes inside a character record, one palette index per pixel, and
 * a picture with a colour table. Showing hands the bytes over with the palette as that table.
 * Storing goes the other way through portraitBytes, which StoredLook also runs into a scratch
 * buffer, so a preview and a store of the same picture, palette and rule give the same bytes.
 * RuleWithoutAsking settles the rule beforehand or leaves it open.
 */
#include "picture/Portrait.h"

#include <cstring>
#include <limits>

namespace picture {

using gamedata::Portrait;
using gamedata::PortraitSide;

// The side fills both %1 places, so the name, width and height that follow are %2 to %4.
EPortraitSize::EPortraitSize(const QString &fileName, int width, int height)
    : Exception(SMITH_PHRASE("Messages", "The portrait must be %1 by %1 pixels; \"%2\" is %3 by %4.")
                    .Arg(PortraitSide)
                    .Arg(fileName.toStdString())
                    .Arg(width)
                    .Arg(height))
{
}

void ShowPortrait(Bitmap &picture, const gamedata::CharacterRecord &record, const TLogPalette &palette)
{
    picture.SetIndexed8(PortraitSide, PortraitSide, ColourTable(palette), record.data() + Portrait.Offset);
}

std::uint8_t NearestPaletteIndex(const TLogPalette &palette, QRgb colour)
{
    // The strict comparison below keeps the lowest index on a tie: if entries 3 and 7 hold the
    // same colour, 3 wins. The largest distance, 3 * 255 * 255 = 195075, fits an int; an empty
    // palette gives 0.
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(palette.palPalEntry.size()); ++i) {
        const TPaletteEntry &entry = palette.palPalEntry[static_cast<std::size_t>(i)];
        const int dr = qRed(colour) - entry.peRed;
        const int dg = qGreen(colour) - entry.peGreen;
        const int db = qBlue(colour) - entry.peBlue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::optional<PixelRule> RuleWithoutAsking(const Bitmap &picture, const TLogPalette &palette)
{
    const QImage &image = picture.Image();
    if (picture.PixelDepth() != 8 || image.format() != QImage::Format_Indexed8)
        return PixelRule::NearestColours;
    const QList<QRgb> table = image.colorTable();
    const QList<QRgb> game = ColourTable(palette);
    // qRgb drops the table's alpha before the comparison. A table shorter than the palette is no
    // match, while entries beyond the palette's length are not looked at.
    for (qsizetype i = 0; i < game.size(); ++i)
        if (i >= table.size() || qRgb(qRed(table[i]), qGreen(table[i]), qBlue(table[i])) != game[i])
            return std::nullopt;
    return PixelRule::OwnValues;
}

namespace {

bool isPortraitSized(const Bitmap &picture)
{
    return picture.Width() == PortraitSide && picture.Height() == PortraitSide;
}

// The portrait's bytes, row by row from the top, for a 32 x 32 picture.
void portraitBytes(const Bitmap &picture, const TLogPalette &palette, PixelRule rule, std::uint8_t *out)
{
    const QImage &image = picture.Image();
    // Any format but Indexed8 falls back to the nearest colours, even when OwnValues is asked for.
    const bool ownValues = rule == PixelRule::OwnValues && image.format() == QImage::Format_Indexed8;
    for (int row = 0; row < PortraitSide; ++row, out += PortraitSide) {
        if (ownValues) {
            std::memcpy(out, image.constScanLine(row), PortraitSide);
            continue;
        }
        for (int column = 0; column < PortraitSide; ++column)
            out[column] = NearestPaletteIndex(palette, image.pixel(column, row));
    }
}

} // namespace

void StorePortrait(const Bitmap &picture, const TLogPalette &palette, PixelRule rule, gamedata::CharacterRecord &record)
{
    if (isPortraitSized(picture))
        portraitBytes(picture, palette, rule, record.data() + Portrait.Offset);
}

QImage StoredLook(const Bitmap &picture, const TLogPalette &palette, PixelRule rule)
{
    if (!isPortraitSized(picture))
        return picture.Image();
    std::uint8_t bytes[PortraitSide * PortraitSide];
    portraitBytes(picture, palette, rule, bytes);
    Bitmap look;
    look.SetIndexed8(PortraitSide, PortraitSide, ColourTable(palette), bytes);
    return look.Image();
}

void CheckPortraitSize(const Bitmap &picture, const QString &fileName)
{
    // An empty picture passes here and leaves the refusal to StorePortrait, which then changes
    // nothing.
    if (!picture.Empty() && (picture.Width() != PortraitSide || picture.Height() != PortraitSide))
        throw EPortraitSize(fileName, picture.Width(), picture.Height());
}

} // namespace picture
