/*
 * Moves pictures between files and memory. Loading reads the whole file, has decodeBmp check and
 * decode it, and only then replaces the image and depth, which is how a failed load leaves the
 * picture unchanged. Saving builds the complete file in memory first and then hands it over to
 * replace the old one.
 */
#include "picture/Bitmap.h"

#include "picture/BmpReader.h"
#include "picture/BmpWriter.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/Paths.h"
#include "platform/ReplaceFile.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace picture {

namespace {

// Far above any picture the programs exchange; a larger file is not taken for one.
constexpr std::int64_t MaxFileSize = 64 * 1024 * 1024;

// The size is checked before the buffer is allocated. The limit of 64 MiB also keeps it within the
// 32-bit count that Read takes; a read that returns fewer bytes than the size is an error.
QByteArray readWholeFile(const std::string &path)
{
    platform::TFileStream file(path, platform::fmOpenRead | platform::fmShareDenyWrite);
    const std::int64_t size = file.Size();
    if (size < 0)
        throw platform::EReadError(file.FullPath(), file.Failure());
    if (size > MaxFileSize)
        throw platform::EInvalidGraphic();
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    if (size > 0 && file.Read(bytes.data(), static_cast<std::int32_t>(size)) != size)
        throw platform::EReadError(file.FullPath(), file.Failure());
    return bytes;
}

// Whether `bytes` are a picture Qt reads in a format other than BMP (PNG, JPEG, ...).
bool isOtherPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    // The data has to be set while the buffer is closed; imageFormat then needs it open to look at
    // the content.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return !format.isEmpty() && format != "bmp";
}

} // namespace

void Bitmap::SetIndexed8(int width, int height, const QList<QRgb> &colours, const unsigned char *pixels)
{
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(colours);
    // QImage pads its rows to 4 bytes while `pixels` has no gaps, so rows are copied singly: at
    // width 30 a scan line takes 32 bytes, but row 2 starts at pixel 60.
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(row), pixels + static_cast<std::ptrdiff_t>(row) * width,
                    static_cast<std::size_t>(width));
    m_image = std::move(image);
    m_depth = 8;
}

void Bitmap::LoadFromFile(const std::string &path)
{
    LoadFromBytes(readWholeFile(path));
}

void Bitmap::LoadFromBytes(const QByteArray &bytes)
{
    // Repeated here because bytes can arrive without passing through readWholeFile.
    if (bytes.size() > MaxFileSize)
        throw platform::EInvalidGraphic();
    if (bytes.isEmpty()) {
        m_image = QImage();
        m_depth = 0;
        return;
    }
    BmpPicture picture;
    try {
        picture = decodeBmp(bytes);
    } catch (const platform::EInvalidGraphic &) {
        if (isOtherPicture(bytes))
            throw platform::Exception(SMITH_PHRASE("Messages", "Only BMP pictures can be imported"));
        throw;
    }
    m_image = std::move(picture.image);
    m_depth = picture.bitsPerPixel;
}

void Bitmap::SaveToFile(const std::string &path) const
{
    const QByteArray bytes = Encoded(path);
    platform::ReplaceFileContents(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray Bitmap::Encoded(const std::string &target) const
{
    QByteArray bytes;
    // The format is tested before the depth, so a 4-bit run-length picture, which is held as
    // Indexed8, is written with 8 bits.
    if (m_image.format() == QImage::Format_Indexed8) {
        bytes = encodeIndexed8Bmp(m_image);
    } else if (m_depth == 16 || m_depth == 24 || m_depth == 32) {
        bytes = encodeTrueColourBmp(m_image, m_depth);
    } else {
        // An empty picture ends up here too; Qt cannot save a null image, so it raises
        // EWriteError.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !m_image.save(&buffer, "BMP") || bytes.isEmpty())
            throw platform::EWriteError(
                platform::ExpandFileName(target),
                SMITH_PHRASE("Messages", "The picture could not be encoded as BMP. No file was written."));
    }
    return bytes;
}

} // namespace picture
