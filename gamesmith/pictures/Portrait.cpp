/*
 * Moves one character's portrait between a game file's record and a BMP picture, in one direction
 * per run. Both directions begin alike: the options are checked, the game file is opened and the
 * character's record is found. An export draws the record into a bitmap and writes that out. An
 * import reads a bitmap, settles by which rule its pixels become palette values, stores them in
 * the record and saves the game file.
 */
#include "gamesmith/pictures/Portrait.h"

#include "catalogue/Localized.h"
#include "gamesmith/commands/CommandParts.h"
#include "gamesmith/commands/Usage.h"
#include "picture/Portrait.h"
#include "platform/Paths.h"
#include "platform/SystemServices.h"

namespace gamesmith {

int Portrait(const std::vector<std::string> &, const std::vector<std::string> &files, const QCommandLineParser &options,
             const Streams &io)
{
    // Equal answers mean both options or neither, so one comparison demands exactly one direction.
    // Further down, no export can then be taken to mean import.
    if (options.isSet("export") == options.isSet("import"))
        throw EUsage(SMITH_PHRASE("Messages", "portrait takes --export OUT.bmp or --import IN.bmp"));
    if (options.isSet("keep-pixel-values") && !options.isSet("import"))
        throw EUsage(SMITH_PHRASE("Messages", "--keep-pixel-values goes with --import"));
    const int slot = slotOf(options);
    OpenFile file(files[0], waivedBy(options), io.told);
    gamedata::SlotArray records = file.records();
    // A reference, not a copy: StorePortrait changes the record in place, and the save at the end
    // is handed the whole array.
    gamedata::CharacterRecord &record = characterIn(file, records, slot);
    const picture::TLogPalette palette = picture::LoadPaletteFromResource("AVATAR");
    const std::string picturePath = text(options, options.isSet("export") ? "export" : "import");
    const bool piped = picturePath == StandardStream; // the standard output, or input
    // Must come before the first byte is read or written: a stream in text mode may translate
    // line-end bytes, which would corrupt a picture.
    if (piped)
        platform::UseBinaryStandardStreams();
    // Without this an export would overwrite the game file with a picture. A piped run names no
    // file, so there is nothing to compare.
    if (!piped && file.file().IsFile(picturePath))
        throw ERefused(SMITH_PHRASE("Messages", "\"%1\" is the game file itself").Arg(picturePath));
    picture::Bitmap bitmap;
    if (options.isSet("export")) {
        picture::ShowPortrait(bitmap, record, palette);
        if (piped) {
            const QByteArray bytes = bitmap.Encoded(picturePath);
            io.out.write(bytes.constData(), bytes.size());
            return Done;
        }
        bitmap.SaveToFile(picturePath);
        io.told << catalogue::localizedText(
                       SMITH_PHRASE("Messages", "Wrote \"%1\".").Arg(platform::ExpandFileName(picturePath)))
                << '\n';
        return Done;
    }
    if (piped)
        bitmap.LoadFromBytes(QByteArray::fromStdString(readLimited(io.in)));
    else
        bitmap.LoadFromFile(picturePath);
    if (bitmap.Empty())
        throw ERefused(SMITH_PHRASE("Messages", "The picture \"%1\" is empty").Arg(picturePath));
    picture::CheckPortraitSize(bitmap, QString::fromStdString(platform::FileNameOf(picturePath)));
    std::optional<picture::PixelRule> rule = picture::RuleWithoutAsking(bitmap, palette);
    // The option overrides whatever rule was found. Without it, an empty rule means the choice
    // would need a question; a command line takes the nearest colours instead and says so.
    if (options.isSet("keep-pixel-values")) {
        if (bitmap.PixelDepth() != 8)
            throw EUsage(
                SMITH_PHRASE("Messages", "--keep-pixel-values needs an 8-bit picture; this one has %1 bits a pixel")
                    .Arg(bitmap.PixelDepth()));
        rule = picture::PixelRule::OwnValues;
    } else if (!rule) {
        tellAll({SMITH_PHRASE("Messages",
                              "The picture's colours are not the game's palette: each pixel takes the nearest of "
                              "its colours (--keep-pixel-values keeps the pixel values).")},
                io.told);
        rule = picture::PixelRule::NearestColours;
    }
    // The rule has a value on each path to here: found, forced by the option, or set to the
    // nearest colours.
    picture::StorePortrait(bitmap, palette, *rule, record);
    return saveAndSay(file, records, io.told);
}

int Run(const std::vector<std::string> &arguments, const Streams &io)
{
    return Run(arguments, io, Portrait);
}

} // namespace gamesmith
