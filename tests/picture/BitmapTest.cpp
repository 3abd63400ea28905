/*
 * Checks reading and writing of BMP pictures at the level of file bytes as well as pixels.
 * Pictures come from portrait(), whose pixels and colours follow simple formulas, or from
 * makeBmp(), which builds a file from a specification. They are loaded, saved and often loaded
 * again, and the result is compared with the formula or with the first reading. Failures are
 * provoked with damaged files, a missing folder, a file held open and injected write errors; what
 * was there before, picture or file, must then be unchanged.
 */
#include "picture/Bitmap.h"
#include "BitmapSamples.h"
#include "BmpFixtures.h"
#include "FailingIo.h"
#include "SystemTexts.h"
#include "TempFolder.h"
#include "picture/BmpReader.h"
#include "picture/BmpWriter.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"

#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Reads four bytes at any offset, aligned or not; the file size, for one, sits at offset 2. The
// caller makes sure that at + 4 does not pass the end.
std::uint32_t u32(const Bytes &bytes, std::size_t at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}
std::uint16_t u16(const Bytes &bytes, std::size_t at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

} // namespace

// The length is the sum of the parts: 14 bytes of file header, 40 of information header, 256 * 4
// of colour table and 32 * 32 of pixels, 2102 in all. The pixels therefore start at 14 + 40 + 1024
// = 1078.
TEST(Bitmap, PortraitIsWrittenAsTheExact2102ByteLayout)
{
    TempFolder folder;
    const std::string path = folder.path() + "p.bmp";
    portrait().SaveToFile(path);
    const Bytes file = readFileBytes(path);
    // An assertion that ends the test, because the checks below index into the bytes without
    // looking at the length.
    ASSERT_EQ(file.size(), 2102u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(u32(file, 2), 2102u);  // file size
    EXPECT_EQ(u32(file, 6), 0u);     // reserved
    EXPECT_EQ(u32(file, 10), 1078u); // pixel data offset
    EXPECT_EQ(u32(file, 14), 40u);   // information header size
    EXPECT_EQ(u32(file, 18), 32u);   // width
    EXPECT_EQ(u32(file, 22), 32u);   // height, positive: bottom row first
    EXPECT_EQ(u16(file, 26), 1u);    // planes
    EXPECT_EQ(u16(file, 28), 8u);    // bits per pixel
    EXPECT_EQ(u32(file, 30), 0u);    // no compression
    EXPECT_EQ(u32(file, 34), 1024u); // pixel data size
    EXPECT_EQ(u32(file, 46), 256u);  // colours used
    EXPECT_EQ(u32(file, 50), 0u);    // colours important
    // Entry 5 of the ramp is red 5, green 255 - 5 = 250 and blue 5 / 2 = 2, and the file stores
    // blue first.
    EXPECT_EQ(Bytes(file.begin() + 54 + 4 * 5, file.begin() + 54 + 4 * 6), (Bytes{2, 250, 5, 0})); // B G R 0
    // The first pixel of row 31 has number 31 * 32 = 992. Its value 992 * 7 = 6944 is cut to a
    // byte, which leaves 32.
    EXPECT_EQ(file[1078], static_cast<std::uint8_t>(31 * 32 * 7));                                 // bottom row first
    EXPECT_EQ(file[1078 + 31 * 32 + 1], 7);                                                        // top row last
}

TEST(Bitmap, ReadingBackAnEightBitFileKeepsPixelValuesAndDepth)
{
    TempFolder folder;
    const std::string path = folder.path() + "p.bmp";
    portrait().SaveToFile(path);
    picture::Bitmap read;
    read.LoadFromFile(path);
    EXPECT_EQ(read.PixelDepth(), 8);
    EXPECT_EQ(read.Image().format(), QImage::Format_Indexed8);
    // Pixel 5 of the top row holds 5 * 7 = 35. Finding it in row 0 also shows that the bottom-up
    // rows were turned back.
    EXPECT_EQ(read.Image().pixelIndex(5, 0), 35);
    EXPECT_EQ(read.Image().color(35), greyRamp()[35]);
}

// The bad files fail at different depths: no signature, a signature alone, a complete header with
// a wrong plane count, and a colour table cut short. Each load goes through messageOfLoad, which
// also checks that the portrait keeps its width after the failure.
TEST(Bitmap, ReadFailuresLeaveThePictureAsItWas)
{
    TempFolder folder;
    const std::string valid = folder.path() + "p.bmp";
    portrait().SaveToFile(valid);
    Bytes twoPlanes = readFileBytes(valid);
    twoPlanes[26] = 2;
    Bytes truncated = readFileBytes(valid);
    // 60 bytes keep both headers (54) and only 6 of the 1024 bytes of colour table.
    truncated.resize(60);

    EXPECT_EQ(messageOfLoad(folder.write("text.bmp", bytesOf("hello, not a picture"))), "Bitmap image is not valid");
    EXPECT_EQ(messageOfLoad(folder.write("planes.bmp", twoPlanes)), "Bitmap image is not valid");
    EXPECT_EQ(messageOfLoad(folder.write("short.bmp", truncated)), "Bitmap image is not valid");
    EXPECT_EQ(messageOfLoad(folder.write("b.bmp", bytesOf("BM"))), "Bitmap image is not valid");
    EXPECT_EQ(messageOfLoad(folder.path() + "none.bmp"),
              "Cannot open file \"" + folder.path() + "none.bmp\". " + textOf(platform::ErrorKind::NotFound));
}

// A file of no bytes is no error, whereas one holding just "BM" is. Starting from a portrait
// proves that the load itself emptied the picture.
TEST(Bitmap, EmptyFileGivesAnEmptyPicture)
{
    TempFolder folder;
    picture::Bitmap bitmap = portrait();
    bitmap.LoadFromFile(folder.write("empty.bmp", {}));
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
}

TEST(Bitmap, OtherDepthsKeepTheirOwnDepthAndColours)
{
    TempFolder folder;
    // Three pixels of 24 bits make 9 bytes, which BMP pads to 12 per row, so this width also
    // covers the padding that a width of 32 never needs.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    const std::string path = folder.path() + "rgb.bmp";
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    picture::Bitmap bitmap;
    bitmap.LoadFromFile(path);
    EXPECT_EQ(bitmap.PixelDepth(), 24);
    EXPECT_EQ(bitmap.Image().pixel(2, 1), qRgb(10, 20, 30));

    const std::string copy = folder.path() + "copy.bmp";
    bitmap.SaveToFile(copy);
    picture::Bitmap again;
    again.LoadFromFile(copy);
    EXPECT_EQ(again.Image().pixel(2, 1), qRgb(10, 20, 30));
}

// Saving does not make missing folders. An exception of any type other than EFCreateError would
// escape the catch and fail the test.
TEST(Bitmap, FileThatCannotBeCreatedRaisesTheCreateError)
{
    TempFolder folder;
    try {
        portrait().SaveToFile(folder.path() + "missing/p.bmp");
        FAIL();
    } catch (const platform::EFCreateError &error) {
        EXPECT_EQ(error.Message(),
                  "Cannot create file \"" + folder.path() + nativePath("missing/p.bmp") + "\". " + missingFolderText());
    }
}

TEST(Bitmap, FailedExportLeavesTheOldFileAndNoTemporaryFile)
{
    struct Case {
        FailingIo::What what;
        std::size_t budget;
    };
    // The writes fail at once, then after 1000 of the 2102 bytes, and last everything is written
    // but flushing to disk fails. The old file has to survive in each case, so it may not be
    // replaced before the flush has succeeded.
    const Case cases[] = {{FailingIo::What::Writes, 0}, {FailingIo::What::Writes, 1000}, {FailingIo::What::Flush, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.budget);
        TempFolder folder;
        const Bytes old = bytesOf("the picture exported before");
        const std::string path = folder.write("p.bmp", old);
        try {
            // Lives inside the try block, so the injected failure has ended before the files are
            // read back below.
            FailingIo io(c.what, c.budget, platform::ErrorKind::NoSpace);
            portrait().SaveToFile(path);
            ADD_FAILURE() << "no error";
        } catch (const platform::EWriteError &error) {
            // The message names the file the user asked for, not the temporary one beside it where
            // the write failed.
            EXPECT_EQ(error.Message(), "Cannot write file \"" + path + "\". " + textOf(platform::ErrorKind::NoSpace) +
                                           ". The file was left as it was.");
        }
        EXPECT_EQ(readFileBytes(path), old);
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"p.bmp"});
    }
}

TEST(Bitmap, ExportOntoAFileAnotherOpenerHoldsIsRefused)
{
    TempFolder folder;
    const Bytes old = bytesOf("held");
    const std::string path = folder.write("p.bmp", old);
    {
        // The block closes this stream before the bytes are compared, since on Windows a file held
        // this way cannot be read by others.
        platform::TFileStream holder(path, platform::fmOpenReadWrite);
        try {
            portrait().SaveToFile(path);
            ADD_FAILURE() << "no error";
        } catch (const platform::EFCreateError &error) {
            EXPECT_EQ(error.Message(), "Cannot create file \"" + path + "\". The file is in use by another program");
        }
    }
    EXPECT_EQ(readFileBytes(path), old);
}

TEST(Bitmap, TrueColourPicturesAreExportedAgainWithTheirOwnDepth)
{
    TempFolder folder;
    for (const int bits : {16, 24, 32}) {
        SCOPED_TRACE(bits);
        const std::string original = folder.write("in.bmp", makeBmp({.bitsPerPixel = bits, .colours = 0}));
        picture::Bitmap picture;
        picture.LoadFromFile(original);
        const std::string copy = folder.path() + "out.bmp";
        picture.SaveToFile(copy);
        const Bytes written = readFileBytes(copy);
        EXPECT_EQ(u16(written, 28), bits);
        // Rows of 32 pixels take 64, 96 or 128 bytes, multiples of four, so no padding enters the
        // sum. Nothing but the 54 header bytes comes before the pixels, at 16 bits too.
        EXPECT_EQ(written.size(), 54u + 32 * 32 * static_cast<std::size_t>(bits / 8));
        picture::Bitmap again;
        again.LoadFromFile(copy);
        EXPECT_EQ(again.PixelDepth(), bits);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(again.Image().pixel(x, y), picture.Image().pixel(x, y)) << x << "," << y;
    }
}

// A colour table shorter than the pixel values reach: every value gets a colour (the
// file's, or black), the values stay, and the picture can be drawn.
TEST(Bitmap, PixelValuesBeyondTheColourTableShowAsBlackAndKeepTheirValue)
{
    // Compression 1 and 2 are BMP's run-length codings for 8-bit and 4-bit pixels. Those decoders
    // must keep values beyond the table just as the uncompressed paths do.
    const BmpSpec specs[] = {
        {.compression = 1, .colours = 4},  {.colours = 1},
        {.bitsPerPixel = 4, .colours = 2}, {.bitsPerPixel = 4, .compression = 2, .colours = 3},
        {.bitsPerPixel = 1, .colours = 1},
    };
    TempFolder folder;
    for (const BmpSpec &spec : specs) {
        SCOPED_TRACE(testing::Message() << spec.bitsPerPixel << " bits, compression " << spec.compression);
        const Bytes file = makeBmp(spec);
        picture::Bitmap bitmap;
        bitmap.LoadFromFile(folder.write("short-table.bmp", file));
        const QImage &image = bitmap.Image();
        // The table is filled up to what the image format can address: 256 entries for Indexed8,
        // which also carries 4-bit pictures, and 2 for one-bit images.
        ASSERT_EQ(image.colorCount(), image.format() == QImage::Format_Indexed8 ? 256 : 2);
        const std::size_t table = 14 + 40;
        // The table starts after the two headers, at 54. Its entries are stored blue, green, red,
        // hence the falling offsets.
        EXPECT_EQ(image.color(0), qRgb(file[table + 2], file[table + 1], file[table]));
        for (int i = spec.colours; i < image.colorCount(); ++i)
            EXPECT_EQ(image.color(i), picture::MissingColour) << i;
        const int values = 1 << spec.bitsPerPixel;
        // The pattern reaches past the short tables: at 4 bits, pixel (31, 0) is 93 % 16 = 13
        // where the table has 2 or 3 entries. At 8 bits the largest value is 31 * 3 + 31 * 5 =
        // 248, so nothing wraps.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(image.pixelIndex(x, y), (x * 3 + y * 5) % values) << x << "," << y;
        QImage canvas(128, 128, QImage::Format_ARGB32);
        // The painter is a temporary that ends with this statement, so drawing is finished before
        // the canvas is read. Each pixel is enlarged four times, which puts canvas column 127 in
        // picture column 31.
        QPainter(&canvas).drawImage(canvas.rect(), image);
        EXPECT_EQ(canvas.pixel(127, 0), image.pixel(31, 0));
    }
}

// What depth an imported indexed picture is exported at: 1 and 8 bits keep theirs, 4 bits
// become 8 (no writer of 4-bit files is at hand); the pixel values stay.
TEST(Bitmap, IndexedPicturesAreExportedAgainAtTheirDepthOrEight)
{
    TempFolder folder;
    const std::pair<int, int> depths[] = {{1, 1}, {4, 8}, {8, 8}};
    for (const auto &[in, out] : depths) {
        SCOPED_TRACE(in);
        picture::Bitmap bitmap;
        // The table is full here, 1 << in entries, so only the change of depth is under test.
        bitmap.LoadFromFile(folder.write("in.bmp", makeBmp({.bitsPerPixel = in, .colours = 1 << in})));
        bitmap.SaveToFile(folder.path() + "out.bmp");
        const Bytes file = readFileBytes(folder.path() + "out.bmp");
        EXPECT_EQ(u16(file, 28), out);
        picture::Bitmap again;
        again.LoadFromFile(folder.path() + "out.bmp");
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(again.Image().pixelIndex(x, y), bitmap.Image().pixelIndex(x, y));
    }
}
