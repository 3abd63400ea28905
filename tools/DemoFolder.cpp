/*
 * Builds synthetic character records from a fixed table of heroes and writes them out, singly as
 * character files and joined into saved games. Each record is computed from its table row, with
 * nothing random or time-dependent in it. makeDemoFolder loads the name codec once and passes it
 * down; savedGame strings records together, and makeRecord fills one, leaving the picture to
 * drawPortrait.
 */
#include "DemoFolder.h"

#include "gamedata/CharacterRecord.h"
#include "gamedata/NameCodec.h"
#include "platform/CodePage1251.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace demo {

namespace {

using Bytes = std::vector<std::uint8_t>;
using gamedata::CharacterRecord;

// The seed picks colours and values by remainders, so it must not be negative: a negative
// remainder would index before the palette arrays.
struct Hero {
    const char *name; // UTF-8
    int seed;
    bool largest = false; // values as large as their fields hold, to show they stay readable
};

// The first has a name that fills all 16 bytes, the second one with Ы (two bytes in the game).
const Hero Heroes[] = {{"Всеволод Ярослав", 1, true},
                       {"Рыжий", 2},
                       {"Мирра", 3},
                       {"Ядвига", 4},
                       {"Тарг", 5},
                       {"Жуга", 6},
                       {"Зоран", 7},
                       {"Эйнар", 8}};

// Palette indices the portraits draw with.
constexpr std::uint8_t BackgroundIndices[] = {192, 194, 196, 198, 200, 209, 213, 217};
constexpr std::uint8_t SkinIndices[] = {35, 36, 37, 65, 66};
constexpr std::uint8_t HairIndices[] = {42, 43, 44, 45, 58, 67, 68};
constexpr std::uint8_t ShirtIndices[] = {200, 202, 240, 250, 251, 75, 84, 57};

// A face: background, shoulders, head with hair, eyes and mouth, shaded by a little light.
void drawPortrait(std::uint8_t *pixels, int seed)
{
    // Seed 2 takes background 196, skin 37, hair 68 (entry 6 % 7) and shirt 240 (entry 10 % 8).
    const std::uint8_t background = BackgroundIndices[seed % 8];
    const std::uint8_t skin = SkinIndices[seed % 5];
    const std::uint8_t hair = HairIndices[(seed * 3) % 7];
    const std::uint8_t shirt = ShirtIndices[(seed * 5) % 8];
    // Later shapes paint over earlier ones, so the order of the tests matters: hair must follow
    // the head, and eyes and mouth come last.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double dx = (x - 15.5) / 8.5;
            const double dy = (y - 14.0) / 10.5;
            std::uint8_t colour = static_cast<std::uint8_t>(background + (y / 8) % 2);
            // The shoulders widen downwards, from a half-width of 8 at row 26 to 13 at row 31.
            if (y >= 26 && std::abs(x - 15.5) < 13 - (31 - y))
                colour = shirt;
            if (y >= 22 && y < 27 && std::abs(x - 15.5) < 3)
                colour = skin;
            if (dx * dx + dy * dy < 1.0)
                colour = (x > 18 && y > 12) ? static_cast<std::uint8_t>(skin + 1) : skin;
            // The limit 1.05 against the head's 1.0 gives the hair a thin rim outside the face. It
            // fills the rows above 8, 9 or 10, depending on the seed, and runs down both sides to
            // row 17.
            if (dx * dx + dy * dy < 1.05 && (y < 8 + seed % 3 || (std::abs(dx) > 0.85 && y < 18)))
                colour = hair;
            if (y == 13 && (x == 12 || x == 19))
                colour = 32; // eyes
            if (y == 19 && x >= 14 && x <= 17)
                colour = 60; // mouth
            pixels[y * 32 + x] = colour;
        }
    }
}

CharacterRecord makeRecord(const Hero &hero, const gamedata::NameCodec &names)
{
    // Zeroed first, so bytes that nothing below sets are zero in the file.
    CharacterRecord record{};
    const gamedata::NameField name = names.ToField(hero.name);
    std::copy(name.begin(), name.end(), record.begin() + gamedata::ListName.Offset);
    std::copy(name.begin(), name.end(), record.begin() + gamedata::HeroName.Offset);
    for (int i = 32; i < 52; ++i)
        record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(hero.seed * 11 + i);
    for (int k = 0; k < gamedata::AttributeCount; ++k) {
        // Ordinary values lie between 8 and 15: seed 2 with k = 1 gives 8 + 19 % 8 = 11.
        const auto value = static_cast<std::uint32_t>(8 + (hero.seed * 7 + k * 5) % 8);
        gamedata::SetValue(record, gamedata::AttributeFirst(k), hero.largest ? 255 - 4 * k : value);
        gamedata::SetValue(record, gamedata::AttributeSecond(k), hero.largest ? 188 + k : value);
        record[static_cast<std::size_t>(gamedata::AttributeFirst(k).Offset + 2)] = static_cast<std::uint8_t>(k);
    }
    const auto life = static_cast<std::uint32_t>(hero.largest ? 65535 : 40 + hero.seed * 6);
    // `largest` is tested first, so the first hero gets 58888 although its seed is odd; other odd
    // seeds get 0, and seed 2 gets 31.
    const auto astral = static_cast<std::uint32_t>(hero.largest ? 58888 : hero.seed % 2 == 0 ? 25 + hero.seed * 3 : 0);
    gamedata::SetValue(record, gamedata::LP1, life);
    gamedata::SetValue(record, gamedata::LP2, life);
    gamedata::SetValue(record, gamedata::AP1, astral);
    gamedata::SetValue(record, gamedata::AP2, astral);
    // Filler below 97, stopping where the portrait begins.
    for (int i = 102; i < gamedata::Portrait.Offset; ++i)
        record[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * hero.seed) % 97);
    drawPortrait(record.data() + gamedata::Portrait.Offset, hero.seed);
    return record;
}

void writeFile(const std::filesystem::path &path, const Bytes &bytes)
{
    // Opening a stream creates a file but no folder, so PARTY has to exist first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes savedGame(int firstHero, int count, std::size_t trailer, const gamedata::NameCodec &names)
{
    constexpr std::int32_t firstRecordOffset = 64;
    Bytes bytes(firstRecordOffset, 0);
    const std::string header = "DEMO SAVE GAME";
    std::copy(header.begin(), header.end(), bytes.begin());
    // The offset is stored low byte first in bytes 16 to 19, here 64, 0, 0, 0. The 14 bytes of
    // header text end before it.
    for (int k = 0; k < 4; ++k)
        bytes[static_cast<std::size_t>(16 + k)] = static_cast<std::uint8_t>(firstRecordOffset >> (8 * k));
    for (int i = 0; i < count; ++i) {
        const CharacterRecord record = makeRecord(Heroes[(firstHero + i) % 8], names);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    // Each byte keeps the low eight bits: i = 20 gives 260, stored as 4. With a trailer of 0 the
    // file ends at its last record.
    for (std::size_t i = 0; i < trailer; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 13));
    return bytes;
}

} // namespace

void makeDemoFolder(const std::string &folder)
{
    const gamedata::NameCodec names = gamedata::NameCodec::LoadFromResources();
    const std::filesystem::path base(folder);
    // The same two heroes are the second and third records of GAME1.GAM.
    const CharacterRecord alrik = makeRecord(Heroes[1], names);
    const CharacterRecord mirra = makeRecord(Heroes[2], names);
    writeFile(base / "PARTY" / "ALRIK.CHR", Bytes(alrik.begin(), alrik.end()));
    writeFile(base / "mirra.chr", Bytes(mirra.begin(), mirra.end()));
    writeFile(base / "GAME1.GAM", savedGame(0, 7, 300, names));
    writeFile(base / "GAME2.GAM", savedGame(3, 3, 0, names));
}

} // namespace demo
