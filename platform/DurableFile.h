#pragma once
// Small files that must be on the disk before the caller goes on: written and flushed
// together with their folder's entry, and read back whole. A symbolic link in their place
// is never followed.
#include "platform/OwnedHandle.h"
#include "platform/Phrase.h"
#include "platform/SystemIo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Reads the file `path` as it is: false when no such file exists. `info` tells what it
// is; its bytes are read into `bytes` only when it is a regular file of at most `limit`
// bytes (else `bytes` is empty). A file that exists but cannot be opened or read whole
// raises EFOpenError or EReadError.
bool ReadFileIfExists(const std::string &path, std::int64_t limit, std::vector<std::uint8_t> &bytes, FileInfo &info);

// A file written under a name of its own beside the name it is to take, not yet on the
// disk: PlaceTogether puts it there under that name.
struct PendingFile {
    std::string path;    // the name it takes
    std::string written; // the name it is written under
    OwnedHandle handle;  // open until it is flushed
    Phrase failure;      // why it could not be placed; then neither name is left
};

// Writes `size` bytes from `data` as a new file to be named `path`, for the file `writtenFor`
// describes: readable and writable by its owner alone, and that file's owner's
// (Ownership.h). A file of the running user's own that has the name is deleted first;
// anything else there (another user's file, a folder, a link) refuses it. The bytes are
// written under "<path>.new", which a kill leaves and the next write clears. A failure
// deletes what was written and raises EFCreateError or EWriteError.
PendingFile WriteBeside(const std::string &path, const void *data, std::size_t size, const FileInfo &writtenFor);

// Puts each of `files` that has no failure on the disk under its name, which thus never
// names a file cut short: the data of all of them flushed at once, each renamed, then all
// their folders flushed at once (two waits for the disk, however many files). A file that
// cannot be placed gets the failure, and neither of its names is left. The first file and
// its folder are flushed by the calling thread, the others by threads of their own.
void PlaceTogether(const std::vector<PendingFile *> &files);

// Deletes `path` (a missing file is deleted already) without waiting for the disk: for a
// file that, should a power cut undo the deletion, is found again and decided on alike (a
// journal whose game file is on the disk as before or as after its save). Returns why it
// could not, or an empty message.
Phrase RemoveFile(const std::string &path);

// Renames `path` to the first name of "<path><suffix>", "<path><suffix>2", ... that no
// file has, without replacing any. Returns why it could not (else an empty message), and
// the new name in `newPath`.
Phrase RenameAside(const std::string &path, const std::string &suffix, std::string &newPath);

// Flushes the folder that holds `path`, so that a file made, renamed or deleted there
// stays so. Returns why it could not, or an empty message.
Phrase FlushFolderOf(const std::string &path);

} // namespace platform
