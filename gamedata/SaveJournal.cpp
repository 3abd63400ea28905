/*
 * Turns a SaveJournal into bytes and back, in memory only. EncodeJournal ends with a checksum over
 * everything it appended before; DecodeJournal verifies the magic and that checksum first, and
 * only then lets a Reader walk the fields. The two must agree on the order and width of every
 * field. The caller's journal is assigned as the last step, so a failed decode leaves it as it
 * was.
 */
#include "gamedata/SaveJournal.h"

#include <cstring>

namespace gamedata {

namespace {

constexpr char Magic[8] = {'S', 'M', 'I', 'T', 'H', 'J', 'N', 'L'};
constexpr std::uint32_t Version = 2;
// Decoding refuses a higher count before it reads the first piece.
constexpr std::uint32_t MaxPieces = 64;

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first whatever the machine's own order: value 2 with size 4 gives 2, 0, 0, 0.
void append(Bytes &bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads little-endian numbers from the front; every read fails once the bytes run out.
class Reader {
public:
    explicit Reader(const Bytes &bytes, std::size_t end) : m_bytes(bytes), m_end(end) {}

    bool take(std::uint64_t &value, int size)
    {
        if (m_end - m_at < static_cast<std::size_t>(size))
            return false;
        value = 0;
        for (int i = 0; i < size; ++i)
            value |= std::uint64_t{m_bytes[m_at + static_cast<std::size_t>(i)]} << (8 * i);
        m_at += static_cast<std::size_t>(size);
        return true;
    }
    bool takeBytes(Bytes &out, std::uint64_t count)
    {
        // Compared with what remains instead of being added to m_at, so a huge count cannot
        // overflow the sum. The subtraction cannot wrap, since m_at never passes m_end.
        if (m_end - m_at < count)
            return false;
        const auto from = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at);
        out.assign(from, from + static_cast<std::ptrdiff_t>(count));
        m_at += static_cast<std::size_t>(count);
        return true;
    }
    bool atEnd() const { return m_at == m_end; }

private:
    // Held by reference, so the bytes must outlive the reader.
    const Bytes &m_bytes;
    std::size_t m_end;
    std::size_t m_at = 0;
};

std::uint64_t checksumOf(const std::uint8_t *bytes, std::size_t size)
{
    std::uint64_t hash = 14695981039346656037ull;
    // The xor comes before the multiplication, as FNV-1a requires, and the unsigned product wraps
    // modulo 2^64. Changing either would make journals already on disk fail their check.
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

} // namespace

std::string JournalPath(const std::string &gameFilePath)
{
    return gameFilePath + ".journal";
}

Bytes EncodeJournal(const SaveJournal &journal)
{
    Bytes bytes(std::begin(Magic), std::end(Magic));
    append(bytes, Version, 4);
    append(bytes, static_cast<std::uint64_t>(journal.SizeBefore), 8);
    append(bytes, static_cast<std::uint64_t>(journal.SizeAfter), 8);
    append(bytes, journal.Pieces.size(), 4);
    for (const JournalPiece &piece : journal.Pieces) {
        append(bytes, static_cast<std::uint64_t>(piece.Offset), 8);
        append(bytes, piece.Before.size(), 4);
        append(bytes, piece.After.size(), 4);
        bytes.insert(bytes.end(), piece.Before.begin(), piece.Before.end());
        bytes.insert(bytes.end(), piece.After.begin(), piece.After.end());
    }
    append(bytes, checksumOf(bytes.data(), bytes.size()), 8);
    return bytes;
}

JournalBytes DecodeJournal(const Bytes &bytes, SaveJournal &journal)
{
    // Magic 8, version 4 and checksum 8 make 20 bytes, the least accepted here; this also keeps
    // the subtraction of 8 below from wrapping.
    if (bytes.size() < sizeof Magic + 12 || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return JournalBytes::CutShort;
    const std::size_t body = bytes.size() - 8;
    std::uint64_t stored = 0;
    for (int i = 7; i >= 0; --i)
        stored = stored << 8 | bytes[body + static_cast<std::size_t>(i)];
    if (stored != checksumOf(bytes.data(), body))
        return JournalBytes::CutShort;

    Reader reader(bytes, body);
    std::uint64_t magic = 0, version = 0, sizeBefore = 0, sizeAfter = 0, count = 0;
    // Already compared above; read again only to move past it. The body is at least 12 bytes, so
    // this read and the next cannot fail.
    reader.take(magic, 8);
    reader.take(version, 4);
    // Tested after the checksum, so OtherVersion is reported only for intact bytes, and before any
    // field whose layout may differ between versions.
    if (version != Version)
        return JournalBytes::OtherVersion;
    SaveJournal decoded;
    if (!reader.take(sizeBefore, 8) || !reader.take(sizeAfter, 8) || !reader.take(count, 4) || count > MaxPieces)
        return JournalBytes::CutShort;
    decoded.SizeBefore = static_cast<std::int64_t>(sizeBefore);
    decoded.SizeAfter = static_cast<std::int64_t>(sizeAfter);
    for (std::uint64_t i = 0; i < count; ++i) {
        JournalPiece piece;
        std::uint64_t offset = 0, before = 0, after = 0;
        if (!reader.take(offset, 8) || !reader.take(before, 4) || !reader.take(after, 4) ||
            !reader.takeBytes(piece.Before, before) || !reader.takeBytes(piece.After, after))
            return JournalBytes::CutShort;
        piece.Offset = static_cast<std::int64_t>(offset);
        // An offset with its top bit set turns negative in the signed type.
        if (piece.Offset < 0)
            return JournalBytes::CutShort;
        decoded.Pieces.push_back(std::move(piece));
    }
    // Bytes left between the last piece and the checksum are refused, even though the checksum
    // covers them.
    if (!reader.atEnd() || decoded.SizeBefore < 0 || decoded.SizeAfter < 0)
        return JournalBytes::CutShort;
    journal = std::move(decoded);
    return JournalBytes::Whole;
}

} // namespace gamedata
