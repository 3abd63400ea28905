#pragma once
// A picture as the windows hold it: empty (width 0) or an image with the bit depth of
// the file it came from.
#include <QImage>

#include <string>

namespace picture {

class Bitmap {
public:
    bool Empty() const { return m_image.width() == 0; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    // Bits per pixel: the file's for a picture read from one, 8 for an indexed picture made here.
    int PixelDepth() const { return m_depth; }
    const QImage &Image() const { return m_image; }

    // Makes this an 8-bit picture of `width` x `height` with the colour table `colours`
    // and pixel values `pixels`, row by row from the top.
    void SetIndexed8(int width, int height, const QList<QRgb> &colours, const unsigned char *pixels);

    // Reads a BMP file (see BmpReader.h). An empty file gives an empty picture. A file
    // that is not a whole BMP picture raises EInvalidGraphic; one that cannot be opened
    // raises EFOpenError. The file is held against writers while it is read. On an error
    // the picture stays as it was.
    void LoadFromFile(const std::string &path);
    // The same from the bytes of a file (a pipe's, say).
    void LoadFromBytes(const QByteArray &bytes);

    // Writes the picture as a BMP file: 8-bit pictures and those of 16, 24 and 32 bits
    // with our own writer, keeping their depth; others (1 bit) with Qt's. The new file replaces the old one only once
    // it is whole and flushed, so a failure leaves the old file as it was. A file that cannot be created raises
    // EFCreateError, a failed encoding or write EWriteError.
    void SaveToFile(const std::string &path) const;
    // The bytes SaveToFile writes; a failed encoding raises EWriteError naming `target`.
    QByteArray Encoded(const std::string &target) const;

private:
    QImage m_image;
    int m_depth = 0;
};

} // namespace picture
