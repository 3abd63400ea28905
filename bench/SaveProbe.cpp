// Saves of a game file as the editor makes them, for the figures of scripts/bench:
//   save_probe save FILE      one open, read, edit and save of FILE; prints the peak
//                             resident memory in kilobytes on standard error
//   save_probe bare FILE      the same save without its backup copy and journal: the floor
//                             of a save in place
//   save_probe race TRIES     a writer that takes no lock races TRIES saves of a saved
//                             game, each at a moment drawn evenly over one save's time;
//                             prints how many saves refused, how many writes survived
//                             and how many were lost under the save's own bytes
#include "gamedata/GameFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t First = 100;              // FirstRecordOffset of the raced file
constexpr std::int64_t Raced = First + 60;       // the byte both write
constexpr std::uint8_t SavedValue = 0x11;        // what the save writes there
constexpr std::uint8_t WriterValue = 0x22;       // what the other writer writes there

void saveEdited(const std::string &path, platform::SafetyNet net = platform::SafetyNet::CopyAndJournal)
{
    std::unique_ptr<gamedata::GameFile> file = gamedata::OpenGameFile(path);
    gamedata::SlotArray slots{};
    file->ReadCharacterSlots(slots);
    // Each save changes the byte, also of a file saved before (a save that changes nothing
    // writes nothing).
    slots[0][60] = slots[0][60] == SavedValue ? static_cast<std::uint8_t>(~SavedValue) : SavedValue;
    file->WriteCharacterSlots(slots, net);
}

void writeGame(const std::string &path)
{
    std::vector<char> bytes(static_cast<std::size_t>(First + 7 * gamedata::RecordSize));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    const std::int32_t first = First;
    std::memcpy(&bytes[gamedata::FirstRecordOffsetPosition], &first, 4);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint8_t byteAt(const std::string &path, std::int64_t offset)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    return static_cast<std::uint8_t>(in.get());
}

int race(int tries)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("smith-race-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "S.GAM").string();

    std::vector<Clock::duration> times;
    for (int i = 0; i < 21; ++i) {
        writeGame(path);
        const Clock::time_point start = Clock::now();
        saveEdited(path);
        times.push_back(Clock::now() - start);
    }
    std::nth_element(times.begin(), times.begin() + 10, times.end());
    const Clock::duration saveTime = times[10];

    std::mt19937 random(12345);
    std::uniform_int_distribution<Clock::rep> delay(0, saveTime.count());
    int refused = 0, kept = 0, lost = 0;
    for (int i = 0; i < tries; ++i) {
        writeGame(path);
        const int writer = ::open(path.c_str(), O_WRONLY);
        const Clock::time_point at = Clock::now() + Clock::duration(delay(random));
        std::thread other([&] {
            while (Clock::now() < at) {
            }
            const char value = static_cast<char>(WriterValue);
            if (::pwrite(writer, &value, 1, Raced) != 1)
                std::perror("pwrite");
        });
        bool saved = true;
        try {
            saveEdited(path);
        } catch (const gamedata::EFileChanged &) {
            saved = false;
        }
        other.join();
        ::close(writer);
        const std::uint8_t now = byteAt(path, Raced);
        refused += saved ? 0 : 1;
        kept += now == WriterValue ? 1 : 0;
        lost += saved && now == SavedValue ? 1 : 0;
    }
    std::filesystem::remove_all(folder);
    std::printf("save %lld us, tries %d, refused %d, kept %d, lost %d\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count()), tries,
                refused, kept, lost);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && (std::strcmp(argv[1], "save") == 0 || std::strcmp(argv[1], "bare") == 0)) {
        saveEdited(argv[2], std::strcmp(argv[1], "bare") == 0 ? platform::SafetyNet::Nothing
                                                             : platform::SafetyNet::CopyAndJournal);
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::fprintf(stderr, "%ld\n", usage.ru_maxrss);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "race") == 0)
        return race(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: save_probe save FILE | bare FILE | race TRIES\n");
    return 2;
}
