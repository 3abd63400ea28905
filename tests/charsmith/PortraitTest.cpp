/*
 * Drives the editor's portrait buttons with real BMP files and checks three things: the picture
 * shown, the bytes of the character file after a save, and the errors and questions raised. The
 * fixture writes HERO.CHR with a known pixel pattern and answers each file dialog from one shared
 * field, logging what was asked. A test opens the window, chooses the file, exports or imports,
 * and usually saves. The order matters because a save clears the window, so what it shows is
 * checked first. Expected files are built here byte by byte, without the window's own code.
 */
#include "CharsmithFixture.h"
#include "FailingIo.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

#include <QImage>

#include <array>
#include <functional>
#include <variant>

namespace {

// Pixels take one byte each, rows from the top, so pixel (x, y) of the portrait is byte PortraitAt
// + 32 * y + x of the record.
constexpr std::size_t PortraitAt = gamedata::Portrait.Offset;

// The palette straight from the built-in resource, as colours.
QRgb paletteColour(int index)
{
    const std::string_view bytes = platform::FindResourceBytes("DATA", "AVATAR");
    // Three bytes for each colour in red, green, blue order: index 37 starts at byte 111.
    const auto at = static_cast<std::size_t>(3 * index);
    return qRgb(static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]),
                static_cast<std::uint8_t>(bytes[at + 2]));
}

// The 2102-byte file of a portrait, laid out field by field.
Bytes expectedPortraitFile(const Bytes &record)
{
    Bytes file = {'B', 'M'};
    const auto u32 = [&](std::uint32_t v) { appendLittleEndian(file, v, 4); };
    const auto u16 = [&](std::uint16_t v) { appendLittleEndian(file, v, 2); };
    // The file header takes 14 bytes. Pixels start at 14 + 40 + 256 * 4 = 1078, and 1024 of them
    // make 2102. The middle zero fills both 16-bit reserved fields.
    u32(2102), u32(0), u32(1078);
    // The 40-byte info header: 32 by 32, one plane, 8 bits, uncompressed, 1024 pixel bytes, 256
    // colours. A positive height means the rows are stored bottom up.
    u32(40), u32(32), u32(32), u16(1), u16(8), u32(0), u32(1024), u32(0), u32(0), u32(256), u32(0);
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = paletteColour(i);
        // BMP colour table entries run blue, green, red and a zero byte, the reverse of the
        // resource's order.
        file.insert(file.end(), {static_cast<std::uint8_t>(qBlue(colour)), static_cast<std::uint8_t>(qGreen(colour)),
                                 static_cast<std::uint8_t>(qRed(colour)), 0});
    }
    // The record keeps its top row first and the BMP its bottom row first, hence the countdown. A
    // row of 32 bytes is already a multiple of 4, so it needs no padding.
    for (int row = 31; row >= 0; --row) {
        const auto start =
            record.begin() + static_cast<std::ptrdiff_t>(PortraitAt + 32 * static_cast<std::size_t>(row));
        file.insert(file.end(), start, start + 32);
    }
    return file;
}

class PortraitExchange : public CharsmithWindow {
protected:
    // The kind of each dialog in the order opened. An empty list proves that a click opened none.
    std::vector<gui::FileDialog::Kind> asked;
    QStringList namesShown; // the file name each dialog opened with
    // What the next dialogs return; no value means the dialog was cancelled. It keeps its last
    // value until a test changes it.
    std::optional<QString> answer;
    Bytes hero = characterRecord(3, "HERO");
    std::string heroPath;

    void SetUp() override
    {
        CharsmithWindow::SetUp();
        // A ramp that puts (32 * y + x) % 256 at pixel (x, y), so each palette index occurs four
        // times. Pixel (5, 1) holds 37 and pixel (31, 5) holds 191.
        for (int i = 0; i < 1024; ++i)
            hero[PortraitAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 256);
        heroPath = folder.write("HERO.CHR", hero);
        // The answerer is shared by all dialogs and not owned by this object. Its checks of filter
        // and starting folder therefore run in each test here that opens a dialog.
        gui::FileDialog::setAnswerer([this](const gui::FileDialog &dialog) {
            asked.push_back(dialog.kind());
            namesShown.append(dialog.FileName);
            EXPECT_EQ(dialog.filter(), "*.bmp|*.bmp");
            EXPECT_EQ(dialog.InitialDir.toStdString(), folder.path());
            return answer;
        });
    }
    void TearDown() override
    {
        // The answerer captured this fixture, so it must be gone before the fixture is destroyed,
        // or a later dialog would call into a dead object.
        gui::FileDialog::setAnswerer(nullptr);
        CharsmithWindow::TearDown();
    }
    void exportTo(const QString &path)
    {
        answer = path;
        clickButton(button("ButtonSaveAvatar"));
    }
    void importFrom(const QString &path)
    {
        answer = path;
        clickButton(button("ButtonLoadAvatar"));
    }
    // Plain joining works because the folder's path already ends in a separator.
    QString inFolder(const char *name) const { return QString::fromStdString(folder.path() + name); }
    const QImage &shown() { return control<gui::PictureView>("ImageAvatar").picture(); }
};

} // namespace

TEST_F(PortraitExchange, ShowsTheRecordsPixelsInThePaletteColours)
{
    open();
    choose("HERO.CHR");
    ASSERT_EQ(shown().size(), QSize(32, 32));
    EXPECT_EQ(shown().pixelIndex(5, 1), 37);
    EXPECT_EQ(shown().pixel(5, 1), paletteColour(37));
    // Indices 0 and 191 have the same magenta, so a colour check alone cannot tell them apart.
    // That is why the index is checked separately above.
    EXPECT_EQ(shown().pixel(0, 0), qRgb(0xFF, 0x00, 0xFF));
    EXPECT_EQ(shown().pixel(31, 5), qRgb(0xFF, 0x00, 0xFF)); // index 191
}

TEST_F(PortraitExchange, ExportGivesThe2102ByteFileAndImportingItBackChangesNothing)
{
    open();
    choose("HERO.CHR");
    // Moves the current directory elsewhere, so that the next check can only pass if exporting
    // brought it to the chosen file's folder.
    platform::SetCurrentDir(nativePath("/"));
    // The name has no extension, yet the file must appear as face.bmp.
    exportTo(inFolder("face"));
    EXPECT_EQ(platform::GetCurrentDir() + platform::PathDelim, folder.path());
    EXPECT_EQ(readFileBytes(folder.path() + "face.bmp"), expectedPortraitFile(hero));

    // A full round trip: colours go out through the palette and must come back as the same
    // indices, so the saved file equals the original byte for byte.
    importFrom(inFolder("face.bmp"));
    save();
    EXPECT_EQ(readFileBytes(heroPath), hero);

    // After the save cleared the window the portrait is still there to export.
    exportTo(inFolder("again.bmp"));
    // The export suggests the character's name (none shown now: "portrait") in the folder
    // used last; the import keeps its last name.
    EXPECT_EQ(namesShown, (QStringList{inFolder("НЕRО.bmp"), "", inFolder("portrait.bmp")}));
    EXPECT_EQ(readFileBytes(folder.path() + "again.bmp"), expectedPortraitFile(hero));
    EXPECT_TRUE(takeErrors().isEmpty());
}

namespace {

// A 4-bit BMP made by hand (Qt writes none): colour 0 black, colour 1 skin, in stripes.
Bytes fourBitStripes()
{
    Bytes file = {'B', 'M'};
    const auto u32 = [&](std::uint32_t v) { appendLittleEndian(file, v, 4); };
    const auto u16 = [&](std::uint16_t v) { appendLittleEndian(file, v, 2); };
    // Pixels start after 14 + 40 header bytes and 16 colours of 4 bytes, at 118. They take 32 rows
    // of 16 bytes, 512 in all.
    u32(14 + 40 + 64 + 512), u32(0), u32(14 + 40 + 64);
    u32(40), u32(32), u32(32), u16(1), u16(4), u32(0), u32(512), u32(0), u32(0), u32(16), u32(0);
    for (int i = 0; i < 16; ++i)
        file.insert(file.end(),
                    {static_cast<std::uint8_t>(i == 1 ? 0xA2 : 0), static_cast<std::uint8_t>(i == 1 ? 0xC3 : 0),
                     static_cast<std::uint8_t>(i == 1 ? 0xF3 : 0), 0});
    // The high half of a byte is the left pixel, so even columns are colour 0 and odd ones colour
    // 1. All rows are alike, so their order does not matter.
    for (int row = 0; row < 32; ++row)
        file.insert(file.end(), 16, 0x01); // each byte: a black pixel, then a skin one
    return file;
}

// A picture of `format` whose pixel (x, y) is colours[(x + y) % n] (true colour) or the
// value (x + y) % n with `colours` as its colour table (indexed).
QImage diagonals(QImage::Format format, int n, const QList<QRgb> &colours)
{
    QImage picture(32, 32, format);
    // The table must come first: setPixel on an indexed image rejects an index beyond the colour
    // table.
    if (format == QImage::Format_Indexed8)
        picture.setColorTable(colours);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (format == QImage::Format_Indexed8)
                picture.setPixel(x, y, static_cast<uint>((x + y) % n));
            else
                picture.setPixel(x, y, colours[(x + y) % n]);
        }
    return picture;
}

QList<QRgb> fullTable(QList<QRgb> table, QRgb rest) // a full table, or Qt writes 4 bits
{
    while (table.size() < 256)
        table.append(rest);
    return table;
}

} // namespace

// Each kind of picture a player brings, imported and saved: what the record then holds,
// pixel by pixel, and that the window showed exactly that in the palette's colours before
// the save. The colour question is asked for 8 bits with a table of their own (what most
// paint programs write): "Match colours" stores the nearest palette colours, "Keep pixel
// values" the picture's own values; other depths are matched without a question.
TEST_F(PortraitExchange, EachKindOfPictureIsStoredAsTheAnswerSaysAndShownSoBeforeTheSave)
{
    QList<QRgb> grey;
    for (int i = 0; i < 256; ++i)
        grey.append(qRgb(i, i, i));
    QImage greyPicture(32, 32, QImage::Format_Indexed8);
    greyPicture.setColorTable(grey);
    greyPicture.fill(200);
    // One odd pixel away from the diagonal, so a flipped picture or swapped x and y would show up.
    greyPicture.setPixel(3, 4, 17);
    const QString paletteQuestion = "The picture's colours are not the game's palette.";
    struct Case {
        const char *what;
        // A QImage is written by Qt, while Bytes go to disk as they are.
        std::variant<QImage, Bytes> picture;
        const char *answer; // to the colour question; nullptr when none may be asked
        // The palette index the record must hold at (x, y) after the import.
        std::function<int(int x, int y)> stored;
    } cases[] = {
        {"true colour",
         diagonals(QImage::Format_RGB32, 4,
                   {qRgb(255, 0, 0), qRgb(0, 0, 0), qRgb(0xF3, 0xC3, 0xA2), qRgb(0xFF, 0x00, 0xFF)}),
         nullptr,
         [](int x, int y) {
             // Red is 78, black 32, skin 35 and magenta 0. Magenta also sits at 191, but the match
             // must give 0.
             return std::array{78, 32, 35, 0}[static_cast<std::size_t>((x + y) % 4)];
         }},
        {"true colour, one colour off the palette", diagonals(QImage::Format_RGB32, 1, {qRgb(250, 1, 2)}), nullptr,
         [](int, int) { return 78; }},
        {"4 bits: nearest colours, not its own indices", fourBitStripes(), nullptr,
         [](int x, int y) { return (32 * y + x) % 2 == 0 ? 32 : 35; }},
        {"8 bits, own colours, values kept", greyPicture, "Keep pixel values",
         [](int x, int y) { return x == 3 && y == 4 ? 17 : 200; }},
        {"8 bits, own colours, matched",
         diagonals(QImage::Format_Indexed8, 3,
                   fullTable({qRgb(0, 0, 0), qRgb(0xF3, 0xC3, 0xA2), qRgb(250, 1, 2)}, qRgb(9, 9, 9))),
         "Match colours",
         [](int x, int y) {
             // The near-red (250, 1, 2) is not in the palette and goes to 78. The filler colour
             // (9, 9, 9) is used by no pixel.
             return std::array{32, 35, 78}[static_cast<std::size_t>((x + y) % 3)];
         }},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (const QImage *image = std::get_if<QImage>(&c.picture))
            ASSERT_TRUE(image->save(inFolder("picture.bmp"), "BMP"));
        else
            folder.write("picture.bmp", std::get<Bytes>(c.picture));
        // The previous case saved its own portrait into this file, so each case starts again from
        // the original bytes.
        folder.write("HERO.CHR", hero);
        choose("HERO.CHR");
        // Queued before the import, because the question comes up during the click itself.
        if (c.answer)
            answerQuestions({c.answer});
        importFrom(inFolder("picture.bmp"));
        EXPECT_EQ(takeQuestions(), c.answer ? QStringList{paletteQuestion} : QStringList{});
        ASSERT_TRUE(takeErrors().isEmpty());
        Bytes expected = hero;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                expected[PortraitAt + static_cast<std::size_t>(32 * y + x)] = static_cast<std::uint8_t>(c.stored(x, y));
                // Must run before the save, which clears the window.
                ASSERT_EQ(shown().pixel(x, y), paletteColour(c.stored(x, y))) << x << "," << y;
            }
        save();
        EXPECT_EQ(readFileBytes(heroPath), expected);
    }
}

// Cancel (Escape) of the colour question leaves the portrait and the file as they were.
TEST_F(PortraitExchange, CancellingTheColourQuestionKeepsThePortrait)
{
    QImage picture(32, 32, QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgb(9, 9, 9));
    // Pixels all hold value 0 with a near-red colour: matching would store 78 and keeping values
    // would store 0. Either would alter the ramp, so an unchanged portrait proves that neither
    // happened.
    table[0] = qRgb(250, 1, 2);
    picture.setColorTable(table);
    picture.fill(0);
    ASSERT_TRUE(picture.save(inFolder("paint.bmp"), "BMP"));
    open();
    choose("HERO.CHR");
    // A copy, since shown() returns a reference to the control's own picture, which an import
    // could replace.
    const QImage before = shown();
    answerQuestions({"Cancel"});
    importFrom(inFolder("paint.bmp"));
    EXPECT_EQ(takeQuestions(), QStringList{"The picture's colours are not the game's palette."});
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(form->isWindowModified());
    save();
    EXPECT_EQ(readFileBytes(heroPath), hero);
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(PortraitExchange, PictureOfAnotherSizeIsRefusedAndThePortraitStays)
{
    QImage big(64, 48, QImage::Format_RGB32);
    big.fill(Qt::white);
    ASSERT_TRUE(big.save(inFolder("big.bmp"), "BMP"));
    folder.write("text.bmp", bytesOf("not a picture"));
    // Cropped to the right size, so only the PNG format can be the reason for refusal.
    ASSERT_TRUE(big.copy(0, 0, 32, 32).save(inFolder("face.png"), "PNG"));
    open();
    choose("HERO.CHR");
    // Four refusals in a row: wrong size, not a bitmap, wrong format, no such file. The errors are
    // compared together, in this order.
    importFrom(inFolder("big.bmp"));
    importFrom(inFolder("text.bmp"));
    importFrom(inFolder("face.png"));
    importFrom(inFolder("missing.bmp"));
    EXPECT_EQ(
        takeErrors(),
        (QStringList{QStringLiteral("The portrait must be 32 by 32 pixels; \"big.bmp\" is 64 by 48."),
                     QStringLiteral("Bitmap image is not valid."), QStringLiteral("Only BMP pictures can be imported."),
                     QString::fromStdString("Cannot open file \"" + inFolder("missing.bmp").toStdString() + "\". " +
                                            textOf(platform::ErrorKind::NotFound) + ".")}));
    EXPECT_EQ(shown().size(), QSize(32, 32));
    EXPECT_EQ(platform::GetCurrentDir() + platform::PathDelim, folder.path());
    save();
    EXPECT_EQ(readFileBytes(heroPath), hero);
}

TEST_F(PortraitExchange, EmptyFileLeavesNoPictureAndTheButtonsOpenNoDialogUntilTheNextShow)
{
    folder.write("empty.bmp", {});
    open();
    choose("HERO.CHR");
    importFrom(inFolder("empty.bmp"));
    EXPECT_TRUE(shown().isNull());
    // Forgets the dialog of the import above, so that the list shows only what the next two clicks
    // open.
    asked.clear();
    exportTo(inFolder("x.bmp"));
    importFrom(inFolder("x.bmp"));
    EXPECT_TRUE(asked.empty());
    // Changes an ordinary field to force a real save. Only byte 52, the one behind EditCR1, may
    // differ: the missing picture must not overwrite the portrait in the record.
    retype(control("EditCR1"), QStringLiteral("1"));
    save();
    Bytes expected = hero;
    expected[52] = 1;
    EXPECT_EQ(readFileBytes(heroPath), expected);
}

TEST_F(PortraitExchange, BeforeAnyPortraitBothButtonsAreDisabledAndOpenNoDialog)
{
    open();
    EXPECT_FALSE(button("ButtonSaveAvatar").isEnabled());
    EXPECT_FALSE(button("ButtonLoadAvatar").isEnabled());
    exportTo(inFolder("x.bmp"));
    importFrom(inFolder("x.bmp"));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(fileExists(folder.path() + "x.bmp"));
}

TEST_F(PortraitExchange, CancelledDialogsChangeNothing)
{
    open();
    choose("HERO.CHR");
    answer.reset();
    clickButton(button("ButtonSaveAvatar"));
    clickButton(button("ButtonLoadAvatar"));
    // Shows that both dialogs really opened, so the cancelling itself was tested.
    EXPECT_EQ(asked, (std::vector<gui::FileDialog::Kind>{gui::FileDialog::Kind::Save, gui::FileDialog::Kind::Open}));
    EXPECT_EQ(shown().size(), QSize(32, 32));
    EXPECT_TRUE(takeErrors().isEmpty());
}

TEST_F(PortraitExchange, TheGameFileThisWindowHoldsIsNeitherExportedOntoNorImported)
{
    open();
    choose("HERO.CHR");
    exportTo(inFolder("HERO.CHR"));
    // The same file spelled another way must still be recognised, and the message names it by its
    // plain path.
    importFrom(inFolder("./HERO.CHR"));
    const std::string reason = "\". The file is open in this program as the game file being edited.";
    EXPECT_EQ(takeErrors(), (QStringList{QString::fromStdString("Cannot create file \"" + heroPath + reason),
                                         QString::fromStdString("Cannot open file \"" + heroPath + reason)}));
    if (othersCanReadAHeldFile()) { // Windows lets nobody read a file the window holds
        EXPECT_EQ(readFileBytes(heroPath), hero);
    }
}
