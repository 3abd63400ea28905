#pragma once
// Our own writer of BMP files, so a portrait's file is exactly the layout the programs
// promise: a 14-byte file header, a 40-byte information header (height positive, one
// plane, no compression, colours used = the colour table's size, colours important 0),
// the colour table as blue, green, red, 0, and the rows bottom first, each padded to 4
// bytes. A 32 x 32 picture of 8 bits with 256 colours takes 2102 bytes. Pictures of 16,
// 24 and 32 bits keep their depth: 16 bits as 5 bits each of red, green and blue, 32 bits
// as blue, green, red and an unused byte.
#include <QByteArray>
#include <QImage>

namespace picture {

constexpr quint32 BmpFileHeaderSize = 14;
constexpr quint32 BmpInfoHeaderSize = 40;

// `image` must be Format_Indexed8.
QByteArray encodeIndexed8Bmp(const QImage &image);
// `bitsPerPixel` is 16, 24 or 32.
QByteArray encodeTrueColourBmp(const QImage &image, int bitsPerPixel);

} // namespace picture
