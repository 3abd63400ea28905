/*
 * Builds BMP files in memory by appending each part in file order. The headers come first and
 * already state the final sizes, so the encoders must then add exactly the announced colour
 * entries and rows. Rows are written from the last to the first, and padRow fills each one up to
 * the size that storedRowSize gave the headers.
 */
#include "picture/BmpWriter.h"

#include <QtEndian>

namespace picture {

namespace {

void putU16(QByteArray &out, quint16 value)
{
    // After the conversion the value's bytes lie in memory in file order, on big-endian machines
    // too.
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void putU32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

quint32 storedRowSize(const QImage &image, int bitsPerPixel)
{
    return (static_cast<quint32>(image.width()) * static_cast<quint32>(bitsPerPixel) + 31) / 32 * 4;
}

// Both headers of an uncompressed picture with `colours` colour table entries; rows are
// stored bottom first (positive height).
QByteArray headers(const QImage &image, int bitsPerPixel, quint32 colours)
{
    // For 30 x 10 pixels of 8 bits with 256 colours the offset is 14 + 40 + 1024 = 1078, the
    // pixels take 32 * 10 = 320 bytes and the file 1398.
    const quint32 pixelOffset = BmpFileHeaderSize + BmpInfoHeaderSize + 4 * colours;
    const quint32 pixelSize = storedRowSize(image, bitsPerPixel) * static_cast<quint32>(image.height());
    QByteArray out;
    // Room for the whole file is reserved, so appending the rows does not have to move the buffer.
    out.reserve(static_cast<qsizetype>(pixelOffset + pixelSize));
    out.append("BM", 2);
    putU32(out, pixelOffset + pixelSize); // file size
    putU32(out, 0);                       // two reserved words
    putU32(out, pixelOffset);

    putU32(out, BmpInfoHeaderSize);
    putU32(out, static_cast<quint32>(image.width()));
    putU32(out, static_cast<quint32>(image.height()));
    putU16(out, 1); // planes
    putU16(out, static_cast<quint16>(bitsPerPixel));
    putU32(out, 0); // no compression
    putU32(out, pixelSize);
    putU32(out, 0); // horizontal resolution, not given
    putU32(out, 0); // vertical resolution, not given
    putU32(out, colours);
    putU32(out, 0); // colours important: all
    return out;
}

void padRow(QByteArray &out, qsizetype rowStart, quint32 rowSize)
{
    // `rowStart` is the length of `out` before the row: 30 bytes written for a row size of 32
    // leave 2 zeros to add, a full row none.
    out.append(QByteArray(static_cast<qsizetype>(rowSize) - (out.size() - rowStart), '\0'));
}

} // namespace

QByteArray encodeIndexed8Bmp(const QImage &image)
{
    // Q_ASSERT checks only in debug builds, so the caller has to make sure of the format;
    // Bitmap::Encoded tests it before calling.
    Q_ASSERT(image.format() == QImage::Format_Indexed8);
    const QList<QRgb> colours = image.colorTable();
    QByteArray out = headers(image, 8, static_cast<quint32>(colours.size()));
    for (const QRgb colour : colours) {
        const char entry[4] = {static_cast<char>(qBlue(colour)), static_cast<char>(qGreen(colour)),
                               static_cast<char>(qRed(colour)), 0};
        // The length is given because an entry contains zero bytes, which would end a C string.
        out.append(entry, 4);
    }
    const quint32 rowSize = storedRowSize(image, 8);
    for (int row = image.height() - 1; row >= 0; --row) {
        const qsizetype start = out.size();
        // Copies just the width, not the image's own row padding, whose content is not defined.
        out.append(reinterpret_cast<const char *>(image.constScanLine(row)), image.width());
        padRow(out, start, rowSize);
    }
    return out;
}

QByteArray encodeTrueColourBmp(const QImage &image, int bitsPerPixel)
{
    Q_ASSERT(bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32);
    QByteArray out = headers(image, bitsPerPixel, 0);
    const quint32 rowSize = storedRowSize(image, bitsPerPixel);
    for (int row = image.height() - 1; row >= 0; --row) {
        const qsizetype start = out.size();
        for (int x = 0; x < image.width(); ++x) {
            // pixel() gives red, green and blue whatever the image's format, so one loop serves
            // every depth.
            const QRgb pixel = image.pixel(x, row);
            if (bitsPerPixel == 16) {
                // The top five bits of each colour are kept: red 255, green 128, blue 8 become 31,
                // 16 and 1, packed as 0x7E01.
                putU16(out,
                       static_cast<quint16>((qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3));
                continue;
            }
            const char bgr[4] = {static_cast<char>(qBlue(pixel)), static_cast<char>(qGreen(pixel)),
                                 static_cast<char>(qRed(pixel)), 0};
            // 24 bits take the first three bytes, 32 bits also the zero after them.
            out.append(bgr, bitsPerPixel / 8);
        }
        padRow(out, start, rowSize);
    }
    return out;
}

} // namespace picture
