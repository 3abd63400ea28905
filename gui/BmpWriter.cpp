/*
 * Builds a BMP file in memory, in file order: headers, colour table, then pixel rows. The sizes
 * are worked out first, because the headers state them ahead of the data they describe. Header
 * numbers go through two little-endian helpers, so the bytes are the same on every host.
 */
#include "gui/BmpWriter.h"

#include <QtEndian>

namespace gui {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

void putU16(QByteArray &out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void putU32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

} // namespace

QByteArray encodeIndexed8Bmp(const QImage &image)
{
    // Callers must keep to this format: the row copy below takes one byte for each pixel.
    Q_ASSERT(image.format() == QImage::Format_Indexed8);
    const QList<QRgb> colours = image.colorTable();
    const quint32 width = static_cast<quint32>(image.width());
    const quint32 height = static_cast<quint32>(image.height());
    // Rounds up to a multiple of 4: a width of 30 gives 33 with the low two bits cleared, 32; a
    // width of 32 stays 32.
    const quint32 rowSize = (width + 3) & ~3u;
    // With 256 colours this is 14 + 40 + 1024 = 1078; a 32 x 32 picture adds 1024 bytes of pixels.
    const quint32 pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * static_cast<quint32>(colours.size());
    const quint32 pixelSize = rowSize * height;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(pixelOffset + pixelSize));
    out.append("BM", 2);
    putU32(out, pixelOffset + pixelSize); // file size
    putU32(out, 0);                       // two reserved words
    putU32(out, pixelOffset);

    putU32(out, InfoHeaderSize);
    putU32(out, width);
    putU32(out, height); // positive: rows stored bottom first
    putU16(out, 1);      // planes
    putU16(out, 8);      // bits per pixel
    putU32(out, 0);      // no compression
    putU32(out, pixelSize);
    putU32(out, 0); // horizontal resolution, not given
    putU32(out, 0); // vertical resolution, not given
    putU32(out, static_cast<quint32>(colours.size()));
    putU32(out, 0); // colours important: all

    for (const QRgb colour : colours) {
        const char entry[4] = {static_cast<char>(qBlue(colour)), static_cast<char>(qGreen(colour)),
                               static_cast<char>(qRed(colour)), 0};
        out.append(entry, 4);
    }
    const QByteArray padding(static_cast<qsizetype>(rowSize - width), '\0');
    // Only the visible width is copied, since QImage pads its scan lines by itself. The index is
    // signed so that the loop can end below row 0.
    for (int row = image.height() - 1; row >= 0; --row) {
        out.append(reinterpret_cast<const char *>(image.constScanLine(row)), static_cast<qsizetype>(width));
        out.append(padding);
    }
    return out;
}

} // namespace gui
