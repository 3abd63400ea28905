#pragma once
// Reading BMP files so that every pixel of the picture comes from the file.
//
// The header is checked before any pixel is read: the "BM" mark, a known information
// header (12, 40, 52, 56, 108 or 124 bytes), one plane, a width and height within the
// limits below, a depth of 1, 4, 8, 16, 24 or 32 bits with a compression that fits it,
// a colour table inside the file with no more entries than the depth can index, and pixel data inside the
// file for the whole width, height and depth. Uncompressed files are then decoded by
// Qt's reader; run-length encoded ones (RLE8, RLE4) by our own decoder, which starts
// from index 0 everywhere (the pixels a stream skips with its move and end-of-row
// codes stay 0) and refuses a stream that ends before its end-of-picture code or last row.
// An indexed picture always has a colour for every pixel value its format can hold:
// values beyond the file's colour table show as MissingColour and keep their value.
#include <QByteArray>
#include <QImage>

namespace picture {

struct BmpPicture {
    QImage image;
    int bitsPerPixel = 0;
};

// Far above any picture the programs exchange.
constexpr int MaxBmpSide = 16384;
constexpr qint64 MaxBmpPixels = 16 * 1024 * 1024;
constexpr QRgb MissingColour = 0xFF000000; // opaque black

// Decodes a whole BMP file; anything the rules above refuse raises EInvalidGraphic.
BmpPicture decodeBmp(const QByteArray &bytes);

} // namespace picture
