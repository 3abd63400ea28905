#include "platform/Phrase.h"

#include <gtest/gtest.h>

#include <map>

using platform::Phrase;

namespace {

// A catalogue of one language that puts its arguments in another order.
std::string reordering(const char *context, const std::string &pattern)
{
    static const std::map<std::string, std::string> table = {
        {"Cannot open file \"%1\". %2", "%2: \"%1\""},
        {"it is a %1", "<%1>"},
        {"folder", "FOLDER"},
    };
    EXPECT_STREQ(context, "Messages");
    const auto found = table.find(pattern);
    return found != table.end() ? found->second : pattern;
}

} // namespace

TEST(Phrase, PlacesTakeTheirArgumentsOnceInTheOrderTheLanguageGives)
{
    const Phrase said =
        SMITH_PHRASE("Messages", "Cannot open file \"%1\". %2")
            .Arg("/g/%2 %1.GAM")
            .Arg(std::move(SMITH_PHRASE("Messages", "it is a %1").Arg(SMITH_PHRASE("Messages", "folder"))));
    // An argument's own text is never searched for places, nor looked up in the catalogue.
    EXPECT_EQ(said.Text(), "Cannot open file \"/g/%2 %1.GAM\". it is a folder");
    EXPECT_EQ(said.Text(reordering), "<FOLDER>: \"/g/%2 %1.GAM\"");
    EXPECT_EQ(Phrase::Given("folder").Text(reordering), "folder");
}

TEST(Phrase, APlaceWithoutItsArgumentAndATrailingPercentStayAsWritten)
{
    EXPECT_EQ(SMITH_PHRASE("Messages", "%1 of %2, 100%").Arg(3).Text(), "3 of %2, 100%");
    EXPECT_EQ(SMITH_PHRASE("Messages", "%10").Arg("a").Text(), "a0");
    EXPECT_TRUE(Phrase().Empty());
    EXPECT_FALSE(Phrase::Given("").Arg("x").Empty());
}
