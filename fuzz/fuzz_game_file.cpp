// Any bytes as a saved game or a character file: reading never fails on content, and
// writing the records back changes no byte the file held (a cut-off record may only
// make the file longer).
#include "gamedata/GameFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::uint8_t> readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void check(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    {
        std::optional<gamedata::GameFile> file = gamedata::OpenGameFile(path);
        gamedata::SlotArray slots{};
        const std::vector<std::string> listNames = gamedata::ReadCharacterSlots(*file->File, file->Kind, slots);
        const std::vector<std::string> names = gamedata::ReadPartyNames(*file->File, file->Kind);
        for (const std::string &name : names)
            if (name.size() > gamedata::NameFieldSize || name.find('\0') != std::string::npos)
                std::abort();
        if (listNames.size() > gamedata::SlotCount)
            std::abort();
        gamedata::WriteCharacterSlots(*file->File, file->Kind, slots);
    }
    const std::vector<std::uint8_t> after = readAll(path);
    if (after.size() < size || !std::equal(data, data + size, after.begin()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string folder = [] {
        std::string pattern = "/tmp/fuzz-game-XXXXXX";
        return std::string(::mkdtemp(pattern.data())) + "/";
    }();
    check(folder + "F.GAM", data, size);
    check(folder + "F.CHR", data, size);
    return 0;
}
