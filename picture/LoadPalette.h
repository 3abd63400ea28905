#pragma once
// The game palette of the portraits, built from the "AVATAR" data resource: 256 entries
// of red, green and blue, laid out as a Windows logical palette.
#include <QList>
#include <QRgb>

#include <array>
#include <cstdint>
#include <string>

namespace picture {

struct TPaletteEntry {
    std::uint8_t peRed = 0;
    std::uint8_t peGreen = 0;
    std::uint8_t peBlue = 0;
    std::uint8_t peFlags = 0;
};

struct TLogPalette {
    std::uint16_t palVersion = 0x300;
    std::uint16_t palNumEntries = 256;
    std::array<TPaletteEntry, 256> palPalEntry{};
};

// Reads the 768 bytes of the "DATA" resource `name` as 256 red, green, blue triples.
// A missing resource raises EResNotFound; a short one leaves the missing entries black.
TLogPalette LoadPaletteFromResource(const std::string &name);

// The palette as a picture's colour table.
QList<QRgb> ColourTable(const TLogPalette &palette);

} // namespace picture
