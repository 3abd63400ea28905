// A saved game and a character file cut at every length, opened, read and saved without
// an edit: no byte of the file changes, and a file grows only to end with a whole record
// (the editor) or a whole name field (the renamer), the new bytes zero.
#include "GameFixtures.h"
#include "TempFolder.h"
#include "gamedata/GameFile.h"
#include "platform/SystemIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

using namespace gamedata;

namespace {

// The size an unedited save leaves: the editor writes every record of a saved game that
// starts before the end whole, the renamer every name field that starts at the end at the
// latest; a character file always has its one record and name.
std::size_t sizeAfterSave(std::size_t length, bool saved, bool editor)
{
    const std::size_t piece = editor ? RecordSize : NameFieldSize;
    const std::size_t within = editor ? 0 : static_cast<std::size_t>(HeroName.Offset);
    if (!saved)
        return std::max(length, within + piece);
    std::size_t size = length;
    for (std::size_t i = 0; i < SlotCount; ++i) {
        const std::size_t at = 100 + i * RecordSize + within;
        if (editor ? at < length : at <= length)
            size = std::max(size, at + piece);
    }
    return size;
}

// Every length is cut; a slow system (the Windows build under an emulator) takes every
// LengthStep-th, a prime, so the cuts still fall on every place within a record.
#ifndef SMITH_TRUNCATION_STEP
#define SMITH_TRUNCATION_STEP 1
#endif
constexpr std::size_t LengthStep = SMITH_TRUNCATION_STEP;

// Flushing tens of thousands of saves to the disk would only make the sweep slow.
class NoFlushIo : public platform::SystemIo {
public:
    NoFlushIo() { platform::setSystemIo(this); }
    ~NoFlushIo() override { platform::setSystemIo(nullptr); }
    bool flush(platform::FileHandle, platform::SystemError &) override { return true; }
};

struct Tally {
    int lengths = 0;
    int grown = 0;
    int wrong = 0;
};

struct Case {
    const char *name;
    Bytes whole;
    bool saved;
    bool editor;
};

// The backup copy plays no part in what a save writes: the sweep saves with the journal alone.
constexpr platform::SafetyNet JournalOnly = platform::SafetyNet::JournalOnly;

void sweep(const Case &c, Tally &tally)
{
    TempFolder folder;
    const NoFlushIo noFlush;
    const std::string path = folder.path() + (c.saved ? "S.GAM" : "H.CHR");
    for (std::size_t length = 0; length <= c.whole.size(); length += LengthStep) {
        const Bytes cut(c.whole.begin(), c.whole.begin() + static_cast<std::ptrdiff_t>(length));
        writeFileBytes(path, cut);
        {
            const std::unique_ptr<GameFile> file = OpenGameFile(path);
            if (c.editor) {
                SlotArray slots{};
                file->ReadCharacterSlots(slots);
                file->WriteCharacterSlots(slots, JournalOnly);
            } else {
                // Unedited names written back as the renamer makes them: up to the zero, then zeros.
                const std::vector<std::string> names = file->ReadPartyNames();
                file->WritePartyNames(fieldsOfNames(*file, names), JournalOnly);
            }
        }
        const Bytes after = readFileBytes(path);
        const std::size_t expectedSize = sizeAfterSave(length, c.saved, c.editor);
        ++tally.lengths;
        tally.grown += after.size() > length ? 1 : 0;
        const bool kept = after.size() == expectedSize && std::equal(cut.begin(), cut.end(), after.begin()) &&
                          std::all_of(after.begin() + static_cast<std::ptrdiff_t>(length), after.end(),
                                      [](std::uint8_t b) { return b == 0; });
        if (!kept && ++tally.wrong <= 3)
            ADD_FAILURE() << c.name << " cut at " << length << ": " << after.size() << " bytes after the save";
    }
}

// A saved game whose names end in zeros within their fields, so writing them back changes nothing.
Bytes savedGameOfSeven()
{
    return savedGame(100, SlotCount, 40);
}

const Case Cases[] = {
    {"editor, 7-slot saved game", savedGameOfSeven(), true, true},
    {"renamer, 7-name saved game", savedGameOfSeven(), true, false},
    {"editor, character file", characterRecord(1, "HERO"), false, true},
    {"renamer, character file", characterRecord(1, "HERO"), false, false},
};

class TruncationSweep : public ::testing::TestWithParam<Case> {};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char ch : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
    return name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, TruncationSweep, ::testing::ValuesIn(Cases), caseName);

TEST_P(TruncationSweep, EveryLengthSavesBackUnchangedAndGrowsOnlyAsAllowed)
{
    Tally tally;
    sweep(GetParam(), tally);
    std::printf("\n%-30s %8s %6s %6s\n%-30s %8d %6d %6d\n", "file cut at every length", "lengths", "grown", "wrong",
                GetParam().name, tally.lengths, tally.grown, tally.wrong);
    EXPECT_EQ(tally.wrong, 0);
}
