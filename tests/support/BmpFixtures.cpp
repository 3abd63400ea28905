/*
 * Builds BMP files in memory from a BmpSpec, with pixels computed from a formula instead of read
 * from a picture. makeBmp first makes the pixel data, plain or run-length coded, because the
 * headers written before it need its size; then it appends file header, info header, colour masks,
 * colour table and pixels in that order. Both row writers take their values from pixelValue, so
 * one picture can be had in several encodings.
 */
#include "BmpFixtures.h"

#include <cstdlib>

namespace {

void put16(Bytes &out, unsigned value)
{
    appendLittleEndian(out, value, 2);
}

void put32(Bytes &out, std::uint32_t value)
{
    appendLittleEndian(out, value, 4);
}

// `y` counts from the top of the picture. The remainder keeps the value within the pixel's bits:
// at 4 bits, x = 2 and y = 3 give 21 % 16 = 5.
int pixelValue(const BmpSpec &spec, int x, int y)
{
    const int range = spec.bitsPerPixel >= 8 ? 256 : 1 << spec.bitsPerPixel;
    return (x * 3 + y * 5) % range;
}

// One stored row, left to right, padded to 4 bytes.
Bytes plainRow(const BmpSpec &spec, int y)
{
    Bytes row;
    const int bits = spec.bitsPerPixel;
    if (bits < 8) {
        unsigned pending = 0;
        int filled = 0;
        for (int x = 0; x < spec.width; ++x) {
            // The leftmost pixel ends up in the highest bits. A byte is full at exactly 8, which
            // needs a depth that divides 8.
            pending = (pending << bits) | static_cast<unsigned>(pixelValue(spec, x, y));
            filled += bits;
            if (filled == 8) {
                row.push_back(static_cast<std::uint8_t>(pending));
                pending = 0;
                filled = 0;
            }
        }
        // Moves a last partial byte up to the high bits: at 1 bit, width 3 and y = 0, the pixels
        // 0, 1, 0 become 0x40, then three bytes of padding.
        if (filled > 0)
            row.push_back(static_cast<std::uint8_t>(pending << (8 - filled)));
    } else {
        for (int x = 0; x < spec.width; ++x)
            for (int k = 0; k < bits / 8; ++k)
                row.push_back(static_cast<std::uint8_t>(pixelValue(spec, x, y) + 40 * k));
    }
    while (row.size() % 4 != 0)
        row.push_back(0);
    return row;
}

// Runs of equal pixels as (count, value) pairs, each row ended, the picture ended.
Bytes runLengthRows(const BmpSpec &spec)
{
    Bytes data;
    const int rows = std::abs(spec.height);
    for (int stored = 0; stored < rows; ++stored) {
        // Rows are stored from the bottom up here, whatever the sign of the height.
        const int y = rows - 1 - stored;
        for (int x = 0; x < spec.width;) {
            const int value = pixelValue(spec, x, y);
            int run = 1;
            // The count is one byte, hence the limit of 255. Neighbours differ by 3 in pixelValue,
            // so at 4 and 8 bits each run is one pixel long.
            while (x + run < spec.width && run < 255 && pixelValue(spec, x + run, y) == value)
                ++run;
            data.push_back(static_cast<std::uint8_t>(run));
            // With 4-bit coding the byte holds two pixels used in turn, so the value fills both
            // halves: 5 becomes 0x55.
            data.push_back(static_cast<std::uint8_t>(spec.compression == 2 ? value << 4 | value : value));
            x += run;
        }
        // A count of 0 is an escape: 0, 0 ends the row, and 0, 1 below ends the picture.
        data.insert(data.end(), {0, 0});
    }
    data.insert(data.end(), {0, 1});
    return data;
}

} // namespace

Bytes makeBmp(const BmpSpec &spec)
{
    Bytes pixels;
    if (spec.compression == 1 || spec.compression == 2) {
        pixels = runLengthRows(spec);
    } else {
        const int rows = std::abs(spec.height);
        for (int stored = 0; stored < rows; ++stored) {
            // A positive height means bottom row first, a negative one top row first.
            const Bytes row = plainRow(spec, spec.height > 0 ? rows - 1 - stored : stored);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
    }
    const bool core = spec.infoHeaderSize == 12;
    const int tableEntries = spec.bitsPerPixel <= 8 ? spec.colours : 0;
    const int masks = spec.compression == 3 && spec.infoHeaderSize == 40 ? 12 : 0;
    // Must equal what is appended before the pixels below: a 40-byte header with 256 colours gives
    // 14 + 40 + 1024 = 1078; the 12-byte one, with 3-byte entries, 14 + 12 + 768 = 794.
    const std::uint32_t pixelOffset =
        14 + static_cast<std::uint32_t>(spec.infoHeaderSize + masks + tableEntries * (core ? 3 : 4));

    Bytes out{'B', 'M'};
    put32(out, pixelOffset + static_cast<std::uint32_t>(pixels.size()));
    put32(out, 0);
    put32(out, pixelOffset);
    put32(out, static_cast<std::uint32_t>(spec.infoHeaderSize));
    if (core) {
        put16(out, static_cast<unsigned>(spec.width));
        put16(out, static_cast<unsigned>(spec.height));
        put16(out, 1);
        put16(out, static_cast<unsigned>(spec.bitsPerPixel));
    } else {
        put32(out, static_cast<std::uint32_t>(spec.width));
        put32(out, static_cast<std::uint32_t>(spec.height));
        put16(out, 1);
        put16(out, static_cast<unsigned>(spec.bitsPerPixel));
        put32(out, static_cast<std::uint32_t>(spec.compression));
        put32(out, static_cast<std::uint32_t>(pixels.size()));
        put32(out, 2835);
        put32(out, 2835);
        put32(out, spec.bitsPerPixel <= 8 ? static_cast<std::uint32_t>(spec.colours) : 0);
        put32(out, 0);
        out.resize(14 + static_cast<std::size_t>(spec.infoHeaderSize), 0); // later header versions: zeros
    }
    if (masks > 0) {
        // Red, green, blue: 8 bits each at 32 bits per pixel, otherwise 5 each with the top bit
        // unused.
        const bool wide = spec.bitsPerPixel == 32;
        put32(out, wide ? 0x00FF0000 : 0x7C00);
        put32(out, wide ? 0x0000FF00 : 0x03E0);
        put32(out, wide ? 0x000000FF : 0x001F);
    }
    for (int i = 0; i < tableEntries; ++i) {
        // Stored as blue, green, red; the last wraps at 256, so entry 40 is 40, 215, 24.
        out.insert(out.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                               static_cast<std::uint8_t>(i * 7)});
        if (!core)
            out.push_back(0);
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}
