/*
 * WrapText is run over tables of texts with a width of 10 and three lines, first for texts that
 * fit and then for texts that do not. The lines start out as "old", so a line that is left
 * untouched instead of emptied fails the comparison.
 */
#include "match/TextWrap.h"

#include <gtest/gtest.h>

namespace
{
TEST(TextWrap, BreaksAtBlanksAndSlashes)
{
    using Lines = std::array<std::string, 3>;
    // Ten small letters just fit, but the same words in capitals are wider and break earlier. A
    // slash breaks even where the text would fit, and a word without a blank is cut after ten
    // letters.
    const std::pair<const char*, Lines> CASES[] = {
        {"good dog", {"good dog", "", ""}},
        {"a good dog sits", {"a good dog", "sits", ""}},
        {"A GOOD DOG sits", {"A GOOD", "DOG sits", ""}},
        {"sit/stay", {"sit", "stay", ""}},
        {"a good dog/sits", {"a good dog", "sits", ""}},
        {"woofwoofwoofwoof", {"woofwoofwo", "ofwoof", ""}},
    };
    for (const auto& [pcText, akExpected] : CASES)
    {
        for (const TextOverflow eOverflow : {TextOverflow::LoseTail, TextOverflow::RunOn})
        {
            Lines akLines = {"old", "old", "old"};
            WrapText(pcText, 10.0f, akLines, eOverflow);
            EXPECT_EQ(akLines, akExpected) << pcText;
        }
    }
}

TEST(TextWrap, ATextTooLongForItsLinesLosesItsTailOrRunsOnInTheLast)
{
    using Lines = std::array<std::string, 3>;
    // Running on helps only against blanks: "fetches" joins the last line beyond the width, while
    // the text after a third slash is dropped either way.
    const std::tuple<const char*, TextOverflow, Lines> CASES[] = {
        {"one/two/three/four", TextOverflow::LoseTail, {"one", "two", "three"}},
        {"one/two/three/four", TextOverflow::RunOn, {"one", "two", "three"}},
        {"a good dog sits and stays and fetches",
         TextOverflow::LoseTail,
         {"a good dog", "sits and", "stays and"}},
        {"a good dog sits and stays and fetches",
         TextOverflow::RunOn,
         {"a good dog", "sits and", "stays and fetches"}},
    };
    for (const auto& [pcText, eOverflow, akExpected] : CASES)
    {
        Lines akLines = {"old", "old", "old"};
        WrapText(pcText, 10.0f, akLines, eOverflow);
        EXPECT_EQ(akLines, akExpected) << pcText;
    }
}
} // namespace
