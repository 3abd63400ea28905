#pragma once
// Whether a game file is in a state that the save of a journal could have left, and
// which: a journal is acted on only on that proof, never on a name, device or inode.
#include "gamedata/SaveJournal.h"

#include <cstdint>
#include <vector>

namespace gamedata {

// Where a file of one layout has the records or name fields that a save writes.
struct Place {
    std::int64_t Offset;
    std::int64_t Size;
};

// Whether every piece of `journal` lies at one of `places` (in ascending order, each at
// most once), holds the file's bytes there as the size before the save had them, and
// whether the size after is what writing those pieces makes of it: at most one record
// more than before. A journal that does not fit was not written by a save of this file.
bool FitsLayout(const SaveJournal &journal, const std::vector<Place> &places, std::int64_t recordSize);

// Whether `journal` is one of a whole file put back (a backup copy restored): one piece at
// the start that holds every byte before and after.
bool CoversWholeFile(const SaveJournal &journal);

enum class JournalMatch {
    Before,  // every piece holds its old bytes, at the old size: nothing to undo
    After,   // every piece holds what the save wrote, at the new size: the save was whole
    Between, // each byte old or new (or zero where the file grew, or old where it is cut), at a
             // size between: cut short
    Neither, // the file changed since that save, or it is another file
};

// How the file matches: `size` is its size now, and `now[i]` what it holds from piece
// i's offset over the longer of the piece's before and after bytes (fewer where it ends).
JournalMatch MatchJournal(const SaveJournal &journal, std::int64_t size,
                          const std::vector<std::vector<std::uint8_t>> &now);

} // namespace gamedata
