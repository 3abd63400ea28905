// Figures inside one process, each beside the floor no program of this kind can beat on
// the same machine: listing a game folder against a bare readdir and fnmatch walk, and
// name conversion against a single pass of table look-up.
#include "gamedata/GameFolder.h"
#include "gamedata/Translit.h"

#include <benchmark/benchmark.h>

#include <array>
#include <dirent.h>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// A game folder of `files` files, a tenth of them in ten subfolders, a third of them game files.
const std::string &folderOf(int files)
{
    static std::map<int, std::string> made;
    auto found = made.find(files);
    if (found != made.end())
        return found->second;
    const fs::path base = fs::temp_directory_path() / ("smith-bench-" + std::to_string(files));
    fs::remove_all(base);
    for (int i = 0; i < files; ++i) {
        const fs::path folder = i % 10 == 0 ? base / ("SUB" + std::to_string(i % 100 / 10)) : base;
        fs::create_directories(folder);
        const char *extension = i % 3 == 0 ? ".CHR" : i % 3 == 1 ? ".gam" : ".TXT";
        std::ofstream(folder / ("FILE" + std::to_string(i) + extension));
    }
    return made[files] = base.string() + "/";
}

// The floor: each folder read once with readdir, its entry types taken as they come, the
// two masks matched with fnmatch; immediate subfolders the same.
std::size_t floorWalk(const std::string &base)
{
    std::size_t found = 0;
    std::vector<std::string> subfolders;
    const auto walk = [&](const std::string &folder, bool top) {
        DIR *dir = ::opendir(folder.c_str());
        if (!dir)
            return;
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            if (entry->d_type == DT_DIR && top)
                subfolders.push_back(folder + entry->d_name + "/");
            else if (::fnmatch("*.CHR", entry->d_name, FNM_CASEFOLD) == 0 ||
                     ::fnmatch("*.GAM", entry->d_name, FNM_CASEFOLD) == 0)
                ++found;
        }
        ::closedir(dir);
    };
    walk(base, true);
    for (const std::string &subfolder : subfolders)
        walk(subfolder, false);
    return found;
}

void ListGameFilesOfFolder(benchmark::State &state)
{
    const std::string &folder = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(gamedata::ListGameFiles(folder));
}

void FloorWalkOfFolder(benchmark::State &state)
{
    const std::string &folder = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(floorWalk(folder));
}

// Text of `bytes` bytes of Cyrillic letters in code page 1251, Ы among them.
std::string textOf(std::int64_t bytes)
{
    std::string text;
    for (std::int64_t i = 0; i < bytes; ++i)
        text += static_cast<char>(i % 7 == 0 ? 0xDB : 0xC0 + i % 32);
    return text;
}

void ApplyTranslitToText(benchmark::State &state)
{
    static const gamedata::TranslitTableType table = gamedata::LoadTranslitTable("translit");
    const std::string text = textOf(state.range(0));
    for (auto _ : state) {
        std::string converted = text;
        gamedata::ApplyTranslit(table, converted, false);
        benchmark::DoNotOptimize(converted);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The floor: one pass, each byte replaced by its row's text through a 256-entry table.
void LookupFloorOfText(benchmark::State &state)
{
    static const std::array<std::string, 256> lookup = [] {
        std::array<std::string, 256> rows;
        for (int b = 0; b < 256; ++b)
            rows[static_cast<std::size_t>(b)] = std::string(1, static_cast<char>(b));
        for (const gamedata::TTRA &pair : gamedata::LoadTranslitTable("translit"))
            if (pair.FromText.size() == 1)
                rows[static_cast<unsigned char>(pair.FromText[0])] = pair.ToText;
        return rows;
    }();
    const std::string text = textOf(state.range(0));
    for (auto _ : state) {
        std::string converted;
        converted.reserve(text.size() * 2);
        for (const char c : text)
            converted += lookup[static_cast<unsigned char>(c)];
        benchmark::DoNotOptimize(converted);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(ListGameFilesOfFolder)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorWalkOfFolder)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyTranslitToText)->Arg(16)->Arg(1024)->Arg(65536)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupFloorOfText)->Arg(16)->Arg(1024)->Arg(65536)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
