#pragma once
// The rollback journal of a save: what the game file held where a save is about to
// write, and what the save writes there, kept on the disk beside it until the save is
// whole, so that a save cut short by a crash or a power cut is undone the next time the
// file is opened, and only when the file is provably in a state that save left.
//
// The journal of "GAME1.GAM" is "GAME1.GAM.journal" beside the file its name resolves
// to; no listing mask matches it. Its bytes, little-endian:
//
//   8   "SMITHJNL"
//   4   version, 2
//   8   the game file's size before the save
//   8   its size after the save
//   4   the number of pieces, then for each piece:
//         8  offset, 4  length before, 4  length after,
//         the bytes the file held there before the save (fewer than written where the
//         file ended), then the bytes the save writes there
//   8   checksum of every byte above (64-bit FNV-1a)
//
// A journal is written whole under another name and renamed, so one that is shorter,
// longer or otherwise different from this, or whose checksum fails, was damaged (or cut
// short by an earlier version of the programs, which wrote it in place): it is never acted
// on. Version 1, which earlier versions of the programs wrote, is recognised but not read.
#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

struct JournalPiece {
    std::int64_t Offset = 0;
    std::vector<std::uint8_t> Before; // what the file held there
    std::vector<std::uint8_t> After;  // what the save writes there
    bool operator==(const JournalPiece &) const = default;
};

struct SaveJournal {
    std::int64_t SizeBefore = 0;
    std::int64_t SizeAfter = 0;
    std::vector<JournalPiece> Pieces;
    bool operator==(const SaveJournal &) const = default;
};

// Far above the largest journal: seven records, before and after.
constexpr std::int64_t MaxJournalSize = 1 << 20;

enum class JournalBytes {
    Whole,        // a journal of this version, decoded
    CutShort,     // not a whole journal: cut short or damaged
    OtherVersion, // a whole journal of another version
};

std::string JournalPath(const std::string &gameFilePath);

std::vector<std::uint8_t> EncodeJournal(const SaveJournal &journal);
// Decodes `bytes` into `journal` when they are Whole.
JournalBytes DecodeJournal(const std::vector<std::uint8_t> &bytes, SaveJournal &journal);

} // namespace gamedata
