#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes, and helpers to put bytes into files and take them out.
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The folder's path, ending with "/".
    const std::string &path() const { return m_path; }
    // Writes `bytes` to `relative` (folders made as needed) and returns its full path.
    std::string write(const std::string &relative, const Bytes &bytes) const;
    std::string makeFolder(const std::string &relative) const;

private:
    std::string m_path;
};

// The path with "/" written as the system's own separator.
std::string nativePath(std::string path);

Bytes readFileBytes(const std::string &path);
void writeFileBytes(const std::string &path, const Bytes &bytes);
bool fileExists(const std::string &path);
// The names in `folder`, sorted.
std::vector<std::string> filesIn(const std::string &folder);

// Little-endian helpers for building fixtures: in place, or appended (`size` bytes).
void putInt32(Bytes &bytes, std::size_t offset, std::int32_t value);
void putUInt16(Bytes &bytes, std::size_t offset, std::uint16_t value);
void appendLittleEndian(Bytes &bytes, std::uint32_t value, int size);
Bytes bytesOf(const std::string &text);
