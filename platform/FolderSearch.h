#pragma once
// Searching one folder for entries that match a wildcard pattern.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Entry attributes as the programs know them.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02; // hidden on Windows; a name that starts with "." on POSIX
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

struct TSearchRec {
    std::string Name;
    int Attr = 0;
};

// The entries of the pattern's folder whose names match its last part ("*" any run,
// "?" any one character, letters without regard to case), sorted by name without
// regard to case. Ordinary entries are always found; entries that are hidden, system
// files or folders only when `attributes` holds that attribute. "." and ".." are never
// returned, nor entries that are neither regular files nor folders (nor links to one).
// A missing or unreadable folder gives no entries.
//
// The folder's own listing tells files from folders; the file system is asked about an
// entry only where the listing does not say (links, some file systems) or, with
// `withReadOnly`, for the read-only attribute, which only it knows.
std::vector<TSearchRec> FindEntries(const std::string &pattern, int attributes, bool withReadOnly = true);
// As FindEntries, but nothing when the folder cannot be read (FindEntries finds no entry then).
std::optional<std::vector<TSearchRec>> FindEntriesIfReadable(const std::string &pattern, int attributes,
                                                             bool withReadOnly = true);

// Whether `name` matches the wildcard `mask`, letters without regard to case.
bool MatchesMask(const std::string &name, const std::string &mask);

} // namespace platform
