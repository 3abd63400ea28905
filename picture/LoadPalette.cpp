/*
 * Copies a resource's colour bytes into a palette and turns a palette into the colour list that an
 * indexed QImage takes.
 */
#include "picture/LoadPalette.h"

#include "platform/Resources.h"

namespace picture {

TLogPalette LoadPaletteFromResource(const std::string &name)
{
    const std::string_view bytes = platform::FindResourceBytes("DATA", name);
    TLogPalette palette;
    // Only whole triples are taken: 10 bytes fill entries 0 to 2, and the tenth is ignored.
    for (std::size_t i = 0; i < palette.palPalEntry.size() && 3 * i + 2 < bytes.size(); ++i) {
        TPaletteEntry &entry = palette.palPalEntry[i];
        entry.peRed = static_cast<std::uint8_t>(bytes[3 * i]);
        entry.peGreen = static_cast<std::uint8_t>(bytes[3 * i + 1]);
        entry.peBlue = static_cast<std::uint8_t>(bytes[3 * i + 2]);
    }
    return palette;
}

QList<QRgb> ColourTable(const TLogPalette &palette)
{
    QList<QRgb> colours;
    colours.reserve(palette.palNumEntries);
    for (const TPaletteEntry &entry : palette.palPalEntry)
        colours.append(qRgb(entry.peRed, entry.peGreen, entry.peBlue));
    return colours;
}

} // namespace picture
