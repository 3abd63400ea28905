#pragma once
// Our own writer of 8-bit BMP files, so a portrait's file is exactly the layout the
// programs promise: a 14-byte file header, a 40-byte information header (height
// positive, one plane, 8 bits, no compression, colours used = the colour table's size,
// colours important 0), the colour table as blue, green, red, 0, and the rows bottom
// first, each padded to 4 bytes. A 32 x 32 picture with 256 colours takes 2102 bytes.
#include <QByteArray>
#include <QImage>

namespace gui {

// `image` must be Format_Indexed8.
QByteArray encodeIndexed8Bmp(const QImage &image);

} // namespace gui
