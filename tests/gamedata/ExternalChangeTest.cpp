// Another program changes the file between the read and the save (file locks on Linux
// are advisory): every save refuses with the changed-file message and writes nothing.
#include "ChildProcess.h"
#include "GameFixtures.h"
#include "TempFolder.h"
#include "gamedata/GameFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace gamedata;

namespace {

// One way of changing the file: `what` names it in the printed table and in failure messages,
// `apply` does it to the file at `path` and runs in the child process.
struct Change {
    const char *what;
    std::function<void(const std::string &path)> apply;
};

// Writes `bytes` at `offset` of the file through a handle of its own, as another program would.
void patch(const std::string &path, off_t offset, const Bytes &bytes)
{
    // Opened without truncation, so only the patched bytes differ. A change that fails aborts the
    // child, which then cannot return the 0 the test waits for.
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0 || ::pwrite(fd, bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::close(fd);
}

// Cuts or grows the file; the bytes added by growing read as zeros.
void resize(const std::string &path, off_t size)
{
    if (::truncate(path.c_str(), size) != 0)
        std::abort();
}

// The file starts with three records from byte 100, 5362 bytes in all. The changes cover its
// length, its content at the same length, and the path leading to another file or to none.
const Change Changes[] = {
    {"appends two records", [](const std::string &path) { resize(path, 100 + 5 * 1754); }},
    {"truncates into a record", [](const std::string &path) { resize(path, 100 + 2 * 1754 + 7); }},
    {"empties the file", [](const std::string &path) { resize(path, 0); }},
    {"rewrites FirstRecordOffset",
     [](const std::string &path) {
         // The offset at byte 16, lowest byte first, goes from 100 to 120, while the length stays
         // the same.
         patch(path, 16, {120, 0, 0, 0});
     }},
    {"rewrites a record in place",
     [](const std::string &path) {
         // Byte 60 of the second record, at 1914; the length gives no hint of this change.
         patch(path, 100 + 1754 + 60, {1, 2, 3});
     }},
    {"renames a new file over the path",
     [](const std::string &path) {
         // The open handle still refers to the replaced file, so a save through it would never
         // reach the one now at the path.
         writeFileBytes(path + ".new", savedGame(100, 3));
         if (std::rename((path + ".new").c_str(), path.c_str()) != 0)
             std::abort();
     }},
    {"deletes the file", [](const std::string &path) { ::unlink(path.c_str()); }},
};

} // namespace

TEST(ExternalChange, EverySaveAfterAnotherProgramsChangeIsRefusedAndWritesNothing)
{
    TempFolder folder;
    const std::string message = "\" was changed by another program after it was opened; nothing was written. "
                                "Pick the file again to load it.";
    std::printf("\n%-34s %-9s %-8s %s\n", "change by another program", "program", "refused", "file as it left it");
    for (const Change &change : Changes) {
        for (const bool editor : {true, false}) {
            SCOPED_TRACE(testing::Message() << change.what << (editor ? " / editor" : " / renamer"));
            // Written anew for each round, so no change carries over to the next one.
            const std::string path = folder.write("S.GAM", savedGame(100, 3));
            std::unique_ptr<GameFile> file = OpenGameFile(path);
            SlotArray slots{};
            if (editor)
                file->ReadCharacterSlots(slots);
            else
                file->ReadPartyNames();
            // The change must fall after the read and before the save, while this process still
            // holds the file open.
            ASSERT_EQ(runInChild([&] {
                          change.apply(path);
                          return 0;
                      }),
                      0);
            // What the other program left is the measure, not the file as first written. A deleted
            // file counts as empty, so a save that made it again with content would be noticed.
            const Bytes left = fileExists(path) ? readFileBytes(path) : Bytes{};
            bool refused = false;
            try {
                if (editor)
                    file->WriteCharacterSlots(slots);
                else
                    file->WritePartyNames(fieldsFor(*file, [](int) { return NameField{'X'}; }));
            } catch (const EFileChanged &error) {
                // An error of the right type with another text or path still counts as not
                // refused.
                refused = error.Message() == "The file \"" + path + message;
            }
            const bool asLeft = (fileExists(path) ? readFileBytes(path) : Bytes{}) == left;
            std::printf("%-34s %-9s %-8s %s\n", change.what, editor ? "editor" : "renamer", refused ? "yes" : "NO",
                        asLeft ? "yes" : "NO");
            EXPECT_TRUE(refused);
            EXPECT_TRUE(asLeft);
        }
    }
}
