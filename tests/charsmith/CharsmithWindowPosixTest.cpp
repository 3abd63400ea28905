// What only POSIX systems allow: another program changing a file the window holds (on
// Windows the window's share mode keeps every other opener out).
#include "CharsmithFixture.h"

TEST_F(CharsmithWindow, SaveAfterAnotherProgramChangedTheFileIsRefusedAndNoOtherFilesRecordsAreWritten)
{
    folder.write("A.GAM", savedGame(100, 7));
    const std::string path = folder.write("B.GAM", savedGame(100, 3));
    open();
    choose("A.GAM");
    choose("B.GAM");
    retype(control("EditCR1"), QStringLiteral("5"));
    Bytes grown = readFileBytes(path);
    const Bytes more = savedGame(100, 5);
    grown.insert(grown.end(), more.begin() + 100 + 3 * gamedata::RecordSize, more.end());
    writeFileBytes(path, grown); // another program appends two records
    save();
    EXPECT_EQ(takeErrors(), QStringList{QString::fromStdString(
                                "The file \"" + path +
                                "\" was changed by another program after it was opened; nothing was written. Pick "
                                "the file again to load it.")});
    EXPECT_EQ(readFileBytes(path), grown);
    EXPECT_EQ(chooser().count(), 3);
    EXPECT_EQ(control("EditCR1").text(), "5");
    answerQuestions({"Discard"});
    choose("B.GAM");
    EXPECT_EQ(chooser().count(), 5);
}
