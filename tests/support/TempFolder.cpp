/*
 * Gives each test a folder of its own that disappears with the object, and the byte-level helpers
 * to fill and inspect files. Paths travel as strings and pass through PathOf and NameOf wherever
 * std::filesystem or a stream needs them. The put helpers overwrite bytes in place, while
 * appendLittleEndian makes the buffer grow.
 */
#include "TempFolder.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // A name no other folder has: made new, or another name tried.
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = fs::temp_directory_path() / ("smith-test-" + std::to_string(random() % 1000000000));
        // Returns false when the folder already exists, so a taken name leads to another attempt,
        // and a folder is never shared. Other failures throw at once.
        if (fs::create_directory(folder)) {
            // The path ends in a delimiter, so a file name can be appended directly.
            m_path = platform::NameOf(folder) + platform::PathDelim;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // The overload with an error code reports a failed deletion without throwing, which a
    // destructor must not do.
    fs::remove_all(platform::PathOf(m_path), error);
}

std::string TempFolder::write(const std::string &relative, const Bytes &bytes) const
{
    const fs::path full = platform::PathOf(m_path) / platform::PathOf(relative);
    // Makes the folders in between, so `relative` may name a file several levels down.
    fs::create_directories(full.parent_path());
    writeFileBytes(platform::NameOf(full), bytes);
    return platform::NameOf(full);
}

std::string TempFolder::makeFolder(const std::string &relative) const
{
    const fs::path full = platform::PathOf(m_path) / platform::PathOf(relative);
    fs::create_directories(full);
    return platform::NameOf(full);
}

std::string nativePath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', platform::PathDelim);
    return path;
}

Bytes readFileBytes(const std::string &path)
{
    std::ifstream in(platform::PathOf(path), std::ios::binary);
    // A file that cannot be opened gives an empty result, the same as an empty file.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(platform::PathOf(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool fileExists(const std::string &path)
{
    return fs::exists(platform::PathOf(path));
}

std::vector<std::string> filesIn(const std::string &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(platform::PathOf(folder)))
        names.push_back(platform::NameOf(entry.path().filename()));
    // Directory iteration has no fixed order; sorting lets tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

void putInt32(Bytes &bytes, std::size_t offset, std::int32_t value)
{
    // Goes through unsigned so that the shifts work on the bit pattern: -2 is stored as FE FF FF
    // FF. The at() below throws rather than write past the end.
    const auto u = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        bytes.at(offset + static_cast<std::size_t>(k)) = static_cast<std::uint8_t>(u >> (8 * k));
}

void appendLittleEndian(Bytes &bytes, std::uint32_t value, int size)
{
    // `size` may be at most 4, the bytes in `value`: 0x1234 with size 2 appends 34 12.
    for (int k = 0; k < size; ++k)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

void putUInt16(Bytes &bytes, std::size_t offset, std::uint16_t value)
{
    bytes.at(offset) = static_cast<std::uint8_t>(value);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

Bytes bytesOf(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}
