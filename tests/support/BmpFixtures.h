#pragma once
// BMP files built byte by byte, in the variants a paint program may write: any depth,
// uncompressed or run-length encoded, with the old 12-byte or a 40-byte header.
#include "TempFolder.h"

#include <cstdint>

struct BmpSpec {
    int width = 32;
    int height = 32; // negative: rows stored top first
    int bitsPerPixel = 8;
    int compression = 0;     // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    int infoHeaderSize = 40; // 12: the old OS/2 header
    int colours = 256;       // colour table entries for 1 to 8 bits
};

// The header offsets that the mutation sweeps change.
namespace bmp {
constexpr std::size_t PixelOffset = 10;
constexpr std::size_t InfoSize = 14;
constexpr std::size_t Width = 18;
constexpr std::size_t Height = 22;
constexpr std::size_t Planes = 26;
constexpr std::size_t BitsPerPixel = 28;
constexpr std::size_t Compression = 30;
constexpr std::size_t ImageSize = 34;
constexpr std::size_t ColoursUsed = 46;
constexpr std::size_t ColoursImportant = 50;
} // namespace bmp

// A picture whose pixel (x, y), y from the top, has the value (x * 3 + y * 5) modulo
// the depth's range (indices for 1 to 8 bits, colour bytes above).
Bytes makeBmp(const BmpSpec &spec);
