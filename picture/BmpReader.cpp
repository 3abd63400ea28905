/*
 * Turns the bytes of a BMP file into a QImage and refuses those that do not hold together.
 * readLayout checks the headers first and gives a Layout whose offsets lie inside the file; the
 * later steps read by it without checking those offsets again. Run-length data then goes through
 * RunLengthDecoder, other data through Qt's reader, and both results get a complete colour table.
 * Every refusal made here goes through refuse and so raises the same exception.
 */
#include "picture/BmpReader.h"

#include "picture/BmpWriter.h"
#include "platform/Errors.h"

#include <QtEndian>

#include <cstdlib>

namespace picture {

namespace {

constexpr qint64 FileHeaderSize = BmpFileHeaderSize;
constexpr qint64 CoreHeaderSize = 12; // the old OS/2 header: 16-bit width and height
constexpr qint64 InfoHeaderSize = BmpInfoHeaderSize;
constexpr qint64 BitFieldMasksSize = 12;
enum Compression : quint32 { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// What the headers say, every offset already checked against the file's size.
struct Layout {
    qint64 width = 0;
    qint64 height = 0; // negative: rows stored top first
    int bitsPerPixel = 0;
    quint32 compression = None;
    qint64 tableStart = 0;
    int tableEntries = 0;
    int entrySize = 4;
    qint64 dataStart = 0;
};

[[noreturn]] void refuse()
{
    throw platform::EInvalidGraphic();
}

// Little-endian reads; the caller has checked the offsets.
quint32 u32At(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData()) + at);
}
quint16 u16At(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(bytes.constData()) + at);
}

bool knownHeaderSize(qint64 size)
{
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

// Run-length data needs a positive height because RunLengthDecoder places its rows from the bottom
// up. An unlisted compression value is refused.
bool compressionFits(quint32 compression, int bits, qint64 height)
{
    switch (compression) {
    case None:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case Rle8:
        return bits == 8 && height > 0;
    case Rle4:
        return bits == 4 && height > 0;
    case BitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

Layout readLayout(const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    // 18 bytes are the least that hold the file header and the header size at offset 14. Once the
    // whole information header is known to fit, the fixed offsets below need no checks of their
    // own.
    if (size < FileHeaderSize + 4 || !bytes.startsWith("BM"))
        refuse();
    const qint64 infoSize = u32At(bytes, 14);
    if (!knownHeaderSize(infoSize) || FileHeaderSize + infoSize > size)
        refuse();

    Layout layout;
    const bool core = infoSize == CoreHeaderSize;
    int planes = 0;
    quint32 coloursUsed = 0;
    if (core) {
        layout.width = u16At(bytes, 18);
        layout.height = u16At(bytes, 20);
        planes = u16At(bytes, 22);
        layout.bitsPerPixel = u16At(bytes, 24);
        layout.entrySize = 3;
    } else {
        layout.width = static_cast<qint32>(u32At(bytes, 18));
        // The cast brings back the sign: 0xFFFFFFE0 becomes -32, meaning 32 rows stored top first.
        // Held in 64 bits, even the lowest 32-bit value has an absolute value.
        layout.height = static_cast<qint32>(u32At(bytes, 22));
        planes = u16At(bytes, 26);
        layout.bitsPerPixel = u16At(bytes, 28);
        layout.compression = u32At(bytes, 30);
        coloursUsed = u32At(bytes, 46);
    }
    const qint64 rows = std::llabs(layout.height);
    // Both sides can be within their limit and the picture still too large: 4096 x 4096 is exactly
    // MaxBmpPixels and passes, 8192 x 4096 is refused. The depth is checked here, before it is
    // used as a shift count below.
    if (planes != 1 || layout.width <= 0 || rows == 0 || layout.width > MaxBmpSide || rows > MaxBmpSide ||
        layout.width * rows > MaxBmpPixels || !compressionFits(layout.compression, layout.bitsPerPixel, layout.height))
        refuse();

    // With a 40-byte header the three colour masks follow it, which moves the table from offset 54
    // to 66; the longer headers contain the masks themselves.
    const qint64 masks = layout.compression == BitFields && infoSize == InfoHeaderSize ? BitFieldMasksSize : 0;
    layout.tableStart = FileHeaderSize + infoSize + masks;
    if (layout.bitsPerPixel <= 8) {
        const qint64 indices = qint64{1} << layout.bitsPerPixel;
        // A count of 0 stands for the full table, so 8 bits give 256 entries and 4 bits give 16.
        // Deeper pictures keep 0 entries whatever the header's count says.
        const qint64 entries = coloursUsed != 0 ? coloursUsed : indices;
        if (entries > indices)
            refuse();
        layout.tableEntries = static_cast<int>(entries);
    }
    const qint64 tableEnd = layout.tableStart + qint64{layout.tableEntries} * layout.entrySize;
    // Pixel data starts where the header says, but never inside the colour table.
    layout.dataStart = std::max<qint64>(u32At(bytes, 10), tableEnd);
    if (tableEnd > size || layout.dataStart > size)
        refuse();
    return layout;
}

qint64 storedRowSize(const Layout &layout)
{
    // Rounds a row up to whole groups of 32 bits: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32
    // is 3, so 12 bytes are stored.
    return (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
}

QList<QRgb> colourTable(const QByteArray &bytes, const Layout &layout)
{
    QList<QRgb> colours;
    for (int i = 0; i < layout.tableEntries; ++i) {
        const auto *entry =
            reinterpret_cast<const uchar *>(bytes.constData()) + layout.tableStart + qint64{i} * layout.entrySize;
        // Entries are stored blue first. The step is entrySize, 3 bytes after the old header and 4
        // otherwise; a fourth byte is ignored.
        colours.append(qRgb(entry[2], entry[1], entry[0]));
    }
    return colours;
}

// Run-length decoding into an 8-bit picture that starts all 0.
class RunLengthDecoder {
public:
    RunLengthDecoder(const QByteArray &bytes, const Layout &layout, QImage &image)
        : m_bytes(bytes), m_at(layout.dataStart), m_nibbles(layout.compression == Rle4), m_image(image)
    {
    }

    // Takes the stream in pairs of bytes. A first byte above 0 is a run; after a 0 the second byte
    // is a code (0, 1 or 2) or the length of a literal of at least 3 values. A move past the top
    // row also ends the loop.
    void decode()
    {
        while (m_row < m_image.height()) {
            const int count = next();
            const int value = next();
            if (count > 0)
                putRun(count, value);
            else if (value == 0)
                endRow();
            else if (value == 1)
                return;
            else if (value == 2)
                move();
            else
                putLiteral(value);
        }
    }

private:
    int next()
    {
        if (m_at >= m_bytes.size())
            refuse(); // the stream ended before the picture did
        // The cast keeps bytes from 128 up positive where char is signed.
        return static_cast<uchar>(m_bytes[m_at++]);
    }

    void put(int value)
    {
        // Values outside the picture are dropped but still advance the column, so an overlong run
        // does not spill into the next row. Stream row 0 is the last scan line.
        if (m_column < m_image.width() && m_row < m_image.height())
            m_image.scanLine(m_image.height() - 1 - m_row)[m_column] = static_cast<uchar>(value);
        ++m_column;
    }

    void putRun(int count, int value)
    {
        // A 4-bit run alternates the two halves of its value, high half first: count 5 with 0x1A
        // gives 1, 10, 1, 10, 1.
        for (int i = 0; i < count; ++i)
            put(m_nibbles ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    }

    void putLiteral(int count)
    {
        // Five 4-bit values take 3 bytes; the low half of the third is unused, since 2 * 2 + 1 is
        // not below 5. As 3 is odd, one padding byte is read as well.
        const int bytes = m_nibbles ? (count + 1) / 2 : count;
        for (int i = 0; i < bytes; ++i) {
            const int value = next();
            if (!m_nibbles) {
                put(value);
                continue;
            }
            put(value >> 4);
            if (2 * i + 1 < count)
                put(value & 0x0F);
        }
        if (bytes % 2 != 0)
            next(); // literal runs are padded to 16 bits
    }

    void endRow()
    {
        m_column = 0;
        ++m_row;
    }

    // A move: right, then up, one byte each.
    void move()
    {
        const int right = next();
        const int up = next();
        // The move is relative and keeps the column, unlike endRow: from column 5, row 2, the
        // bytes 3 and 1 lead to column 8, row 3.
        m_column += right;
        m_row += up;
    }

    const QByteArray &m_bytes;
    qint64 m_at;
    bool m_nibbles;
    QImage &m_image;
    qint64 m_column = 0;
    qint64 m_row = 0; // counted from the bottom
};

QImage decodeRunLength(const QByteArray &bytes, const Layout &layout)
{
    QImage image(static_cast<int>(layout.width), static_cast<int>(layout.height), QImage::Format_Indexed8);
    if (image.isNull())
        refuse();
    // A new QImage's pixels are uninitialised, and the stream may skip some of them.
    image.fill(0);
    image.setColorTable(colourTable(bytes, layout));
    RunLengthDecoder(bytes, layout, image).decode();
    return image;
}

QImage decodeUncompressed(const QByteArray &bytes, const Layout &layout)
{
    // Checked before Qt sees the file, so missing rows are refused here whatever its reader would
    // make of them. For 30 x 10 pixels of 8 bits, 320 bytes must follow dataStart.
    if (layout.dataStart + storedRowSize(layout) * std::llabs(layout.height) > bytes.size())
        refuse();
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        refuse();
    return image;
}

// A colour table may hold fewer entries than the pixels' values reach; drawing such a
// pixel would read past the table. Every value the format can hold gets an entry: the
// file's own, or black for those it lacks. The pixel values stay as they are.
void completeColourTable(QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono &&
        image.format() != QImage::Format_MonoLSB)
        return;
    // Indexed8 gets all 256 entries even when the file had 4 bits and a table of 16.
    const int values = image.format() == QImage::Format_Indexed8 ? 256 : 2;
    QList<QRgb> colours = image.colorTable();
    while (colours.size() < values)
        colours.append(MissingColour);
    image.setColorTable(colours);
}

} // namespace

BmpPicture decodeBmp(const QByteArray &bytes)
{
    const Layout layout = readLayout(bytes);
    const bool runLength = layout.compression == Rle8 || layout.compression == Rle4;
    QImage image = runLength ? decodeRunLength(bytes, layout) : decodeUncompressed(bytes, layout);
    completeColourTable(image);
    // The depth returned is the file's, which can differ from the image's: a 4-bit run-length file
    // gives an 8-bit image.
    return {std::move(image), layout.bitsPerPixel};
}

} // namespace picture
