#pragma once
// Writing a whole file so that it is either the new bytes or, on any failure, the old
// file untouched: the bytes go to a new file beside it, are flushed, and only then is
// the new file renamed over the old one.
#include <cstddef>
#include <string>

namespace platform {

// Replaces (or creates) the file `path` with `size` bytes from `data`. A file that
// another opener holds locked is refused with EFCreateError "The file is in use by
// another program", as is a folder that takes no new file; a failed write, flush or
// rename raises EWriteError. The new file keeps the permission bits of the one it
// replaces. The temporary file never outlives the call; one that an export killed
// before its rename left beside `path` is deleted by the next export to `path`.
void ReplaceFileContents(const std::string &path, const void *data, std::size_t size);

} // namespace platform
