/*
 * Holds the steps that several commands take alike: reading options, finding the record a slot
 * number means, saving, and reporting. Slots count from 1 in what the user types and reads, and
 * from 0 between the functions; slotOf and characterIn convert at that border. Refusals are thrown
 * and left to the caller.
 */
#include "gamesmith/commands/CommandParts.h"

#include "catalogue/Localized.h"
#include "gamesmith/commands/CharacterEdit.h"
#include "gamesmith/commands/Commands.h"
#include "gamesmith/commands/ReadFile.h"
#include "gamesmith/commands/Usage.h"

namespace gamesmith {

std::string text(const QCommandLineParser &options, const char *name)
{
    return options.value(QString::fromLatin1(name)).toStdString();
}

Waived waivedBy(const QCommandLineParser &options)
{
    return {options.isSet("no-backup"), options.isSet("no-journal")};
}

const gamedata::NameCodec &names()
{
    // Loaded at the first call and kept until the program ends, so callers may hold the reference.
    static const gamedata::NameCodec codec = gamedata::NameCodec::LoadFromResources();
    return codec;
}

int slotOf(const QCommandLineParser &options)
{
    if (!options.isSet("slot"))
        throw EUsage(SMITH_PHRASE("Messages", "--slot is needed"));
    // ReadNumber also takes hexadecimal, so "0x2" means slot 2 and gives index 1.
    const std::optional<std::uint32_t> slot = ReadNumber(text(options, "slot"));
    if (!slot || *slot < 1 || *slot > gamedata::SlotCount)
        throw EUsage(SMITH_PHRASE("Messages", "--slot takes a number from 1 to %1").Arg(gamedata::SlotCount));
    return static_cast<int>(*slot) - 1;
}

gamedata::CharacterRecord &characterIn(OpenFile &file, gamedata::SlotArray &records, int slot)
{
    // A number slotOf accepted may still lie past the slots this file has filled.
    if (slot >= file.presentSlots())
        throw ERefused(SMITH_PHRASE("Messages", "There is no character in slot %1 of \"%2\"")
                           .Arg(slot + 1)
                           .Arg(file.file().FullPath()));
    return records.at(static_cast<std::size_t>(slot));
}

int saveAndSay(OpenFile &file, const gamedata::SlotArray &records, std::ostream &told)
{
    const std::string path = file.file().FullPath();
    // save answers whether there was anything to write; an edit that changes nothing is still
    // Done.
    told << catalogue::localizedText((file.save(records) ? SMITH_PHRASE("Messages", "Saved \"%1\".")
                                                         : SMITH_PHRASE("Messages", "Nothing to change in \"%1\"."))
                                         .Arg(path))
         << '\n';
    return Done;
}

void tellAll(const std::vector<platform::Phrase> &lines, std::ostream &told)
{
    for (const platform::Phrase &line : lines)
        told << "gamesmith: " << catalogue::localizedText(line) << '\n';
}

std::string readLimited(std::istream &in)
{
    std::string bytes;
    char chunk[64 * 1024];
    // The last read usually comes up short and fails, yet its bytes count: of 70000, the first
    // read takes 65536, the second fails with 4464, and the third gets none and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so an endless input is refused at most one chunk past the
        // limit.
        if (static_cast<std::int64_t>(bytes.size()) > LargestInput)
            throw ERefused(SMITH_PHRASE("Messages", "The standard input holds more than %1 bytes").Arg(LargestInput));
    }
    return bytes;
}

} // namespace gamesmith
