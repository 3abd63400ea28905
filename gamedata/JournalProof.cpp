/*
 * Compares a decoded journal with the layout, size and bytes of a game file that the caller has
 * already read. FitsLayout and CoversWholeFile judge the shape of the journal itself; MatchJournal
 * judges the file's present bytes, folding each piece through matchPiece into one Tally. The two
 * flags of the tally start from the file size and can only turn from true to false, so a single
 * disagreeing byte rules that state out for the whole file.
 */
#include "gamedata/JournalProof.h"

#include <algorithm>

namespace gamedata {

namespace {

// Whether piece `piece` lies at `place` and holds the bytes the size before gives it.
bool fitsPlace(const JournalPiece &piece, const Place &place, std::int64_t sizeBefore)
{
    // How much of the place existed before the save: for Offset 100 and Size 20, a size before of
    // 110 gives 10, 90 gives 0 and 500 gives 20.
    const std::int64_t held = std::clamp<std::int64_t>(sizeBefore - place.Offset, 0, place.Size);
    return piece.Offset == place.Offset && static_cast<std::int64_t>(piece.After.size()) == place.Size &&
           static_cast<std::int64_t>(piece.Before.size()) == held;
}

struct Tally {
    bool allBefore;
    bool allAfter;
};

// Folds one piece into `tally`; false when a byte is neither old, new, a grown zero, nor
// an old byte of a tail the save cuts off.
bool matchPiece(const JournalPiece &piece, const std::vector<std::uint8_t> &now, Tally &tally)
{
    for (std::size_t k = 0; k < std::max(piece.After.size(), piece.Before.size()); ++k) {
        const bool present = k < now.size();
        if (k >= piece.After.size()) { // cut off by the save
            if (present && now[k] != piece.Before[k])
                return false;
            tally.allBefore = tally.allBefore && present;
            tally.allAfter = tally.allAfter && !present;
        } else if (k < piece.Before.size()) {
            // Both the old and the new file have this byte, so a file that lacks it is in no state
            // the save passes through.
            if (!present)
                return false;
            const bool isBefore = now[k] == piece.Before[k];
            const bool isAfter = now[k] == piece.After[k];
            if (!isBefore && !isAfter)
                return false;
            tally.allBefore = tally.allBefore && isBefore;
            tally.allAfter = tally.allAfter && isAfter;
        } else if (!present) {
            // Still missing where the save grows the file: that agrees with the old state, so only
            // allAfter falls.
            tally.allAfter = false;
        } else {
            const bool isAfter = now[k] == piece.After[k];
            if (!isAfter && now[k] != 0)
                return false;
            // The old file ended before this byte, so its mere presence rules out the old state,
            // even when it is zero.
            tally.allBefore = false;
            tally.allAfter = tally.allAfter && isAfter;
        }
    }
    return true;
}

} // namespace

bool FitsLayout(const SaveJournal &journal, const std::vector<Place> &places, std::int64_t recordSize)
{
    std::int64_t grownTo = journal.SizeBefore;
    auto place = places.begin();
    for (const JournalPiece &piece : journal.Pieces) {
        // The search resumes behind the last match, so a piece out of order or at a place already
        // used runs to the end and is refused.
        place = std::find_if(place, places.end(), [&](const Place &p) { return p.Offset == piece.Offset; });
        if (place == places.end() || !fitsPlace(piece, *place, journal.SizeBefore))
            return false;
        grownTo = std::max(grownTo, place->Offset + place->Size);
        ++place;
    }
    return journal.SizeAfter == grownTo && journal.SizeAfter - journal.SizeBefore <= recordSize;
}

bool CoversWholeFile(const SaveJournal &journal)
{
    if (journal.Pieces.size() != 1)
        return false;
    const JournalPiece &piece = journal.Pieces.front();
    return piece.Offset == 0 && static_cast<std::int64_t>(piece.Before.size()) == journal.SizeBefore &&
           static_cast<std::int64_t>(piece.After.size()) == journal.SizeAfter;
}

JournalMatch MatchJournal(const SaveJournal &journal, std::int64_t size,
                          const std::vector<std::vector<std::uint8_t>> &now)
{
    if (size < std::min(journal.SizeBefore, journal.SizeAfter) ||
        size > std::max(journal.SizeBefore, journal.SizeAfter) || now.size() != journal.Pieces.size())
        return JournalMatch::Neither;
    Tally tally{size == journal.SizeBefore, size == journal.SizeAfter};
    for (std::size_t i = 0; i < journal.Pieces.size(); ++i)
        if (!matchPiece(journal.Pieces[i], now[i], tally))
            return JournalMatch::Neither;
    // Asked first, because a save that changed neither a byte nor the size leaves both flags true;
    // that counts as After.
    if (tally.allAfter)
        return JournalMatch::After;
    return tally.allBefore ? JournalMatch::Before : JournalMatch::Between;
}

} // namespace gamedata
