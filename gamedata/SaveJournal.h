#pragma once
// The rollback journal of a save: what the game file held where a save is about to
// write, kept on the disk beside it until the save is whole, so that a save cut short
// by a crash or a power cut is undone the next time the file is opened.
//
// The journal of "GAME1.GAM" is "GAME1.GAM.journal" in the same folder; no listing mask
// matches it. Its bytes, little-endian:
//
//   8   "SMITHJNL"
//   4   version, 1
//   8+8 the game file's device and inode
//   8   the file's size before the save
//   8   its size after the save
//   4   the number of pieces, then for each piece:
//         8  offset, 4  length, 4  length written, 8  checksum of the bytes written,
//         length bytes: what the file held there before the save
//   8   checksum of every byte above (64-bit FNV-1a)
//
// A journal that is shorter, longer or otherwise different from this, or whose checksum
// fails, was cut short while it was written: the game file had not been touched yet.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct JournalPiece {
    std::int64_t Offset = 0;
    std::vector<std::uint8_t> Before; // what the file held there
    std::uint32_t AfterSize = 0;      // the bytes the save writes there
    std::uint64_t AfterChecksum = 0;  // and their checksum
    bool operator==(const JournalPiece &) const = default;
};

struct SaveJournal {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t SizeBefore = 0;
    std::int64_t SizeAfter = 0;
    std::vector<JournalPiece> Pieces;
    bool operator==(const SaveJournal &) const = default;
};

// Far above the largest journal: seven records.
constexpr std::int64_t MaxJournalSize = 1 << 20;

std::string JournalPath(const std::string &gameFilePath);
std::uint64_t Checksum(const std::vector<std::uint8_t> &bytes);

std::vector<std::uint8_t> EncodeJournal(const SaveJournal &journal);
// Nothing for bytes that are not a whole, intact journal.
std::optional<SaveJournal> DecodeJournal(const std::vector<std::uint8_t> &bytes);

} // namespace gamedata
