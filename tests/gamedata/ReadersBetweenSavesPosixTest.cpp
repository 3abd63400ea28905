// Readers that take the content's read lock (as the command line's show does beside an open
// window) never find a game file in the middle of a write: not while a save writes, puts a
// failed save back or an open puts back a save cut short, and not after a failed save that
// could not be put back.
#include "GameFixtures.h"
#include "LockProbe.h"
#include "gamedata/GameFile.h"
#include "platform/SystemIo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace gamedata;

namespace {

// The real system calls, but every change of the game file's bytes first asks whether a
// reader would come in then; its writes numbered `fail.first` to `fail.second` are refused.
class WritesWatched : public platform::SystemIo {
public:
    using Numbers = std::pair<int, int>;
    WritesWatched(std::string path, Numbers fail) : m_path(std::move(path)), m_fail(fail)
    {
        platform::setSystemIo(this);
    }
    ~WritesWatched() override { platform::setSystemIo(nullptr); }

    int writes = 0;
    int readersLetIn = 0; // writes during which a reader would have read

    std::int64_t writeAt(platform::FileHandle file, const void *buffer, std::size_t count, std::int64_t offset,
                         platform::SystemError &error) override
    {
        if (!watched(file))
            return SystemIo::writeAt(file, buffer, count, offset, error);
        if (writes >= m_fail.first && writes <= m_fail.second) {
            error = platform::SystemError::Of(platform::ErrorKind::DeviceError);
            return -1;
        }
        return SystemIo::writeAt(file, buffer, count, offset, error);
    }
    bool resize(platform::FileHandle file, std::int64_t length, platform::SystemError &error) override
    {
        watched(file);
        return SystemIo::resize(file, length, error);
    }

private:
    // Whether `file` is the game file, asking about readers when it is.
    bool watched(platform::FileHandle file)
    {
        struct stat held {
        }, named{};
        if (::fstat(static_cast<int>(file), &held) != 0 || ::stat(m_path.c_str(), &named) != 0 ||
            held.st_ino != named.st_ino)
            return false;
        ++writes;
        readersLetIn += readerComesIn(m_path.c_str()) ? 1 : 0;
        return true;
    }
    std::string m_path;
    Numbers m_fail;
};

SlotArray editedSlots(GameFile &file)
{
    SlotArray slots{};
    file.ReadCharacterSlots(slots);
    for (CharacterRecord &slot : slots)
        slot[40] ^= 0xFF;
    return slots;
}

} // namespace

TEST(ReadersBetweenSaves, NoReaderFindsAWriteUnderWay)
{
    TempFolder folder;
    struct Case {
        const char *what;
        WritesWatched::Numbers fail;
        bool readersAfter; // whether readers come in once the save is over
    };
    const Case cases[] = {
        {"a save", {0, -1}, true},
        {"a failed save put back", {3, 3}, true},
        {"a failed save that could not be put back", {2, 1000}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.write("S.GAM", savedGame(100, 7, 0));
        std::unique_ptr<GameFile> file = OpenGameFile(path);
        EXPECT_TRUE(readerComesIn(path.c_str()));
        const SlotArray slots = editedSlots(*file);
        {
            WritesWatched watched(path, c.fail);
            if (c.fail.second < 0)
                file->WriteCharacterSlots(slots, platform::SafetyNet::CopyAndJournal);
            else
                EXPECT_THROW(file->WriteCharacterSlots(slots, platform::SafetyNet::CopyAndJournal),
                             platform::EWriteError);
            EXPECT_GT(watched.writes, 1);
            EXPECT_EQ(watched.readersLetIn, 0);
        }
        EXPECT_EQ(readerComesIn(path.c_str()), c.readersAfter);
    }
}

TEST(ReadersBetweenSaves, NoReaderFindsASaveCutShortBeingPutBack)
{
    TempFolder folder;
    const std::string path = folder.write("S.GAM", savedGame(100, 7, 0));
    leaveUnfinishedSave(path);
    WritesWatched watched(path, {0, -1});
    const std::unique_ptr<GameFile> file = OpenGameFile(path);
    ASSERT_FALSE(file->OpeningNotice().Empty());
    EXPECT_GT(watched.writes, 0);
    EXPECT_EQ(watched.readersLetIn, 0);
    EXPECT_TRUE(readerComesIn(path.c_str()));
}
