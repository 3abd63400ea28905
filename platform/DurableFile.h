#pragma once
// Small files that must be on the disk before the caller goes on: written and flushed
// together with their folder's entry, read back whole, and deleted so that the deletion
// too survives a power cut. A symbolic link in their place is never followed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Reads the whole of the regular file `path` into `bytes`; false when no such file
// exists. A file that exists but cannot be read whole, is no regular file or is larger
// than `limit` raises EFOpenError or EReadError.
bool ReadFileIfExists(const std::string &path, std::int64_t limit, std::vector<std::uint8_t> &bytes);

// Creates or empties `path`, writes `size` bytes from `data`, flushes the file and then
// its folder. Any failure deletes what was written and raises EFCreateError or EWriteError.
void WriteFileDurably(const std::string &path, const void *data, std::size_t size);

// Deletes `path` (a missing file is deleted already) and flushes its folder. Returns
// why it could not, or an empty text.
std::string DeleteFileDurably(const std::string &path);

} // namespace platform
