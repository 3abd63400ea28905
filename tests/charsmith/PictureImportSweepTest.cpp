// Pictures cut at every length and with every header field changed, imported as a
// portrait: each gives a picture or a clear error, and nothing outside the record's
// portrait changes. The portrait bytes of every case go into a digest; run under two
// different malloc fill bytes (tests/import_fill_check.sh), the digests must agree, so
// no byte the file does not define reaches a record.
#include "BmpFixtures.h"
#include "GameFixtures.h"
#include "TempFolder.h"
#include "picture/LoadPalette.h"
#include "picture/Portrait.h"
#include "picture/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

struct Source {
    const char *name;
    BmpSpec spec;
};

const Source Sources[] = {
    {"8-bit export, 2102 bytes", {}},
    {"8-bit, 16 colours", {.colours = 16}},
    {"8-bit, top row first", {.height = -32}},
    {"8-bit, old 12-byte header", {.infoHeaderSize = 12}},
    {"8-bit, 124-byte header", {.infoHeaderSize = 124}},
    {"4-bit", {.bitsPerPixel = 4, .colours = 16}},
    {"1-bit", {.bitsPerPixel = 1, .colours = 2}},
    {"16-bit", {.bitsPerPixel = 16, .colours = 0}},
    {"16-bit, bit fields", {.bitsPerPixel = 16, .compression = 3, .colours = 0}},
    {"24-bit", {.bitsPerPixel = 24, .colours = 0}},
    {"32-bit", {.bitsPerPixel = 32, .colours = 0}},
    {"32-bit, bit fields", {.bitsPerPixel = 32, .compression = 3, .colours = 0}},
    {"RLE8", {.compression = 1}},
    {"RLE4", {.bitsPerPixel = 4, .compression = 2, .colours = 16}},
};

// Header fields of the 8-bit export and values to put there, alone.
struct Mutation {
    std::size_t offset;
    int width; // bytes
    std::vector<std::int64_t> values;
};

const Mutation Mutations[] = {
    {bmp::PixelOffset, 4, {0, 14, 54, 1077, 1079, 1080, 2100, 2101, 2102, 0x7FFFFFFF, 0xFFFFFFFF}},
    {bmp::InfoSize, 4, {0, 12, 39, 41, 52, 56, 64, 108, 124, 1000, 0xFFFFFFFF}},
    {bmp::Width, 4, {0, 1, 31, 33, 64, -32, 65535, 0x7FFFFFFF}},
    {bmp::Height, 4, {0, 1, 31, 33, 64, -32, -33, 65535, 0x7FFFFFFF, -0x80000000LL}},
    {bmp::Planes, 2, {0, 2, 0xFFFF}},
    {bmp::BitsPerPixel, 2, {0, 1, 2, 4, 16, 24, 32, 64, 0xFFFF}},
    {bmp::Compression, 4, {1, 2, 3, 4, 5, 6, 99}},
    {bmp::ImageSize, 4, {0, 1, 0xFFFFFFFF}},
    {bmp::ColoursUsed, 4, {1, 16, 255, 257, 0x7FFFFFFF, 0xFFFFFFFF}},
    {bmp::ColoursImportant, 4, {1, 257, 0xFFFFFFFF}},
};

struct Tally {
    int cases = 0;
    int accepted = 0;
    int refused = 0;
    int outsidePortrait = 0; // records changed outside their portrait: must stay 0
    std::uint64_t digest = 1469598103934665603ULL;

    void mix(const std::string &text)
    {
        for (const char c : text)
            digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
};

class PictureImportSweep : public ::testing::Test {
protected:
    TempFolder folder;
    const picture::TLogPalette palette = picture::LoadPaletteFromResource("AVATAR");
    const Bytes record = characterRecord(4, "HERO");

    // One import as the editor makes it: read, size check, store into a copy of the record.
    void import(const Bytes &file, Tally &tally)
    {
        const std::string path = folder.write("p.bmp", file);
        Bytes stored = record;
        ++tally.cases;
        try {
            picture::Bitmap picture;
            picture.LoadFromFile(path);
            picture::CheckPortraitSize(picture, "p.bmp");
            auto &target = *reinterpret_cast<gamedata::CharacterRecord *>(stored.data());
            // An 8-bit picture whose colours are not the palette's keeps its pixel values here.
            picture::StorePortrait(
                picture, palette,
                picture::RuleWithoutAsking(picture, palette).value_or(picture::PixelRule::OwnValues), target);
            ++tally.accepted;
            tally.mix("ok");
        } catch (const std::exception &error) {
            ++tally.refused;
            tally.mix(error.what());
        }
        const auto portrait = stored.begin() + gamedata::Portrait.Offset;
        tally.mix(std::string(portrait, portrait + gamedata::Portrait.Size));
        if (!std::equal(stored.begin(), portrait, record.begin()) ||
            !std::equal(portrait + gamedata::Portrait.Size, stored.end(),
                        record.begin() + gamedata::Portrait.Offset + gamedata::Portrait.Size))
            ++tally.outsidePortrait;
    }

    void report(const char *name, const Tally &tally, std::ofstream *digests)
    {
        std::printf("%-34s %6d %8d %7d %16llx\n", name, tally.cases, tally.accepted, tally.refused,
                    static_cast<unsigned long long>(tally.digest));
        if (digests)
            *digests << name << ' ' << std::hex << tally.digest << '\n';
        EXPECT_EQ(tally.outsidePortrait, 0) << name;
    }
};

Bytes withValue(Bytes bytes, const Mutation &mutation, std::int64_t value)
{
    for (int k = 0; k < mutation.width; ++k)
        bytes[mutation.offset + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * k));
    return bytes;
}

} // namespace

TEST_F(PictureImportSweep, EveryCutAndHeaderChangeGivesAPictureOrAClearError)
{
    const char *digestPath = std::getenv("SMITH_IMPORT_DIGEST");
    std::ofstream digestFile;
    if (digestPath)
        digestFile.open(digestPath);
    std::ofstream *digests = digestPath ? &digestFile : nullptr;

    std::printf("\n%-34s %6s %8s %7s %16s\n", "picture, cut at every length", "cases", "accepted", "refused",
                "portrait digest");
    for (const Source &source : Sources) {
        const Bytes whole = makeBmp(source.spec);
        Tally tally;
        int acceptedCuts = 0;
        for (std::size_t length = 1; length < whole.size(); ++length) {
            const int before = tally.accepted;
            import(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)), tally);
            acceptedCuts += tally.accepted - before;
        }
        import(whole, tally);
        report(source.name, tally, digests);
        EXPECT_EQ(tally.accepted - acceptedCuts, 1) << source.name << ": the whole file";
        // A run-length stream whose rows are all ended needs no end-of-picture code.
        const bool runLength = source.spec.compression == 1 || source.spec.compression == 2;
        EXPECT_EQ(acceptedCuts, runLength ? 2 : 0) << source.name;
    }

    const Bytes exported = makeBmp({});
    std::printf("%-34s %6s %8s %7s %16s\n", "8-bit export, header field changed", "cases", "accepted", "refused",
                "portrait digest");
    const char *fieldNames[] = {"pixel data offset", "header size", "width",      "height",       "planes",
                                "bits per pixel",    "compression", "image size", "colours used", "colours important"};
    for (std::size_t m = 0; m < std::size(Mutations); ++m) {
        Tally tally;
        for (const std::int64_t value : Mutations[m].values)
            import(withValue(exported, Mutations[m], value), tally);
        report(fieldNames[m], tally, digests);
    }
}
