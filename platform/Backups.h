#pragma once
// Copies of a file kept before it is changed, in a folder "backups" beside it:
// "backups/GAME1.GAM.000012.2026-12-15_10-30-12Z.bak". The number grows by one with each
// copy of a file and alone orders its copies, so a clock set back or ahead cannot reorder
// them; the time (UTC) is there for people. Copies named by their local time alone, as
// earlier versions named them ("GAME1.GAM.2026-12-15_10-30-12.bak", then "..._2.bak"),
// count as older than every numbered copy, in the order of their times. No name there
// ends in a game file's extension. The newest BackupsKept copies of each file are kept.
#include "platform/DurableFile.h"
#include "platform/SystemIo.h"

#include <string>
#include <vector>

namespace platform {

constexpr int BackupsKept = 10;
constexpr const char *BackupFolderName = "backups";

// A copy made before a change of its file: kept once the change went through (and the
// copies beyond the newest BackupsKept deleted then), deleted when it did not happen.
class BackupCopy {
public:
    BackupCopy(std::string path, std::vector<std::string> older);

    const std::string &Path() const { return m_path; }
    // Deletions that fail are left: an old copy left over does no harm.
    void Keep() const;
    void Discard() const;

private:
    std::string m_path;
    std::vector<std::string> m_older; // the file's other copies, oldest first
};

// A copy written beside its final name, not yet on the disk: PlaceTogether puts it there
// (with the other files a save needs there first), then PlacedCopy gives the copy.
struct PendingCopy {
    PendingFile file;
    std::vector<std::string> older; // the file's other copies, oldest first
};

// Copies what the open file `source` holds now for a new copy of the file at `path`:
// written beside its final name in chunks (holes and runs of zero bytes stay holes, so a
// copy takes the disk space of the data its file holds). What a killed process left there
// while copying that file is deleted first. A copy that cannot be written raises
// EBackupFailed with the reason, and nothing of it is left.
PendingCopy WriteBackupCopy(const std::string &path, FileHandle source);
// The copy once PlaceTogether put it on the disk; EBackupFailed with the reason when it
// could not.
BackupCopy PlacedCopy(PendingCopy &copy);

// The copies of the file at `path`, oldest first.
std::vector<std::string> BackupCopies(const std::string &path);

} // namespace platform
