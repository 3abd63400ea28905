#include "gamedata/GameContent.h"
#include "GameFixtures.h"

#include <gtest/gtest.h>

using namespace gamedata;

namespace {

// What a comparison of two contents of a saved game (records from byte 100) finds, in one
// line: the slots that differ with their fields, then "other bytes" when bytes outside the
// records differ.
std::string changesOf(const Bytes &from, const Bytes &to, TFileKind kind = fkSavedGame)
{
    static const NameCodec names = NameCodec::LoadFromResources();
    const ContentChanges changes = CompareContents(ReadGameContent(kind, from), ReadGameContent(kind, to), names);
    std::string text;
    for (const CharacterChange &change : changes.Characters) {
        text += "slot " + std::to_string(change.Slot + 1) + ":";
        for (const FieldChange &field : change.Fields)
            text += " " + field.Field + " (" + field.From + (field.To.empty() ? "" : " -> " + field.To) + ")";
        text += "; ";
    }
    return text + (changes.OtherBytes ? "other bytes" : "");
}

Bytes cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

} // namespace

// Bytes outside the records are compared place by place: a record that one file holds whole
// and the other cut short by its end (the save writes it whole) is a change of that record's
// length, not of other bytes; a byte before the first record or past the seventh is.
TEST(CompareContents, BytesOutsideTheRecordsAreComparedByPlace)
{
    const Bytes game = savedGame(100, 3);
    const std::size_t end = game.size(); // 100 + 3 records
    const Bytes cutShort = cut(game, end - 500);
    Bytes madeWhole = cutShort;
    madeWhole.resize(end, 0); // what the save writes past the end: zeros

    Bytes header = game;
    header[50] ^= 1;
    Bytes trailing = savedGame(100, SlotCount); // past the seventh record: no slot's
    const Bytes full = trailing;
    trailing.push_back(7);

    struct Case {
        const char *what;
        Bytes from, to;
        TFileKind kind;
        std::string found;
    } cases[] = {
        {"the same bytes", game, game, fkSavedGame, ""},
        {"the last record made whole", cutShort, madeWhole, fkSavedGame,
         "slot 3: length (1254 of 1754 bytes -> 1754 of 1754 bytes); "},
        {"the last record cut inside", madeWhole, cutShort, fkSavedGame,
         "slot 3: length (1754 of 1754 bytes -> 1254 of 1754 bytes); "},
        {"a byte before the first record", game, header, fkSavedGame, "other bytes"},
        {"a byte after the seventh record", full, trailing, fkSavedGame, "other bytes"},
        {"a byte after the third record: a fourth slot", game, cut(full, end + 1), fkSavedGame, "slot 4:; "},
        {"a character file made whole", cut(characterRecord(1, "A"), 900),
         [] {
             Bytes whole = cut(characterRecord(1, "A"), 900);
             whole.resize(RecordSize, 0);
             return whole;
         }(),
         fkCharacter, "slot 1: length (900 of 1754 bytes -> 1754 of 1754 bytes); "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(changesOf(c.from, c.to, c.kind), c.found) << c.what;
}
