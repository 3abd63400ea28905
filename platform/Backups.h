#pragma once
// Copies of a file kept before it is changed, in a folder "backups" beside it:
// "backups/GAME1.GAM.2026-12-15_10-30-12.bak" (a second copy within the same second gets
// "_2", and so on). No name there ends in a game file's extension. The newest
// BackupsKept copies of each file are kept; older ones are deleted.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

constexpr int BackupsKept = 10;
constexpr const char *BackupFolderName = "backups";

// Writes `size` bytes from `data` as a new copy of the file at `path` (written beside its
// final name, flushed, and renamed only when whole), then deletes the copies beyond the
// newest BackupsKept. Returns the copy's path. A copy that cannot be made raises
// EBackupFailed with the reason.
std::string MakeBackupCopy(const std::string &path, const void *data, std::size_t size);

// The copies of the file at `path`, oldest first.
std::vector<std::string> BackupCopies(const std::string &path);

} // namespace platform
