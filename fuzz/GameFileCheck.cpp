// Any bytes as a saved game or a character file: reading never fails on content,
// writing the records back changes no byte the file held (a cut-off record may only
// make the file longer), and renaming changes only name fields.
#include "FuzzChecks.h"
#include "gamedata/GameFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether byte `at` lies in a 16-byte name field the renamer wrote: a letter A to G and
// fifteen zeros, at 16 of a record.
bool insideAName(const std::vector<std::uint8_t> &after, std::size_t at)
{
    for (std::size_t start = at >= 15 ? at - 15 : 0; start <= at; ++start) {
        if (start + 16 > after.size() || after[start] < 'A' || after[start] > 'G')
            continue;
        if (std::all_of(after.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                        after.begin() + static_cast<std::ptrdiff_t>(start) + 16, [](std::uint8_t b) { return b == 0; }))
            return true;
    }
    return false;
}

void check(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    {
        gamedata::SlotArray slots{};
        const std::unique_ptr<gamedata::GameFile> file = gamedata::OpenGameFile(path);
        const std::vector<std::string> listNames = file->ReadCharacterSlots(slots);
        require(listNames.size() <= gamedata::SlotCount, "a file has at most seven characters");
        file->WriteCharacterSlots(slots);
    }
    {
        const std::unique_ptr<gamedata::GameFile> file = gamedata::OpenGameFile(path);
        const std::vector<std::string> names = file->ReadPartyNames();
        for (const std::string &name : names)
            require(name.size() <= gamedata::NameFieldSize && name.find('\0') == std::string::npos,
                    "a name read fits its 16-byte field and ends at its first zero");
        std::map<int, gamedata::NameField> fields;
        for (const int i : file->PresentNames())
            fields[i] = gamedata::NameField{static_cast<std::uint8_t>('A' + i)};
        file->WritePartyNames(fields);
    }
    // Only the name fields may change; each starts with its letter and ends in zeros.
    const std::vector<std::uint8_t> after = readAll(path);
    require(after.size() >= size, "a save never cuts the file");
    for (std::size_t i = 0; i < size; ++i)
        require(after[i] == data[i] || insideAName(after, i), "a save of names changes no byte outside the name fields");
}

} // namespace

void checkGameFileInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string folder = scratchFolder("fuzz-game");
    check(folder + "F.GAM", data, size);
    check(folder + "F.CHR", data, size);
}
