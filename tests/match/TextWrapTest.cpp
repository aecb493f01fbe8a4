#include "match/TextWrap.h"

#include <gtest/gtest.h>

namespace
{
TEST(TextWrap, BreaksAtBlanksAndSlashes)
{
    using Lines = std::array<std::string, 3>;
    const std::pair<const char*, Lines> CASES[] = {
        {"good dog", {"good dog", "", ""}},
        {"a good dog sits", {"a good dog", "sits", ""}},
        {"A GOOD DOG sits", {"A GOOD", "DOG sits", ""}},
        {"sit/stay", {"sit", "stay", ""}},
        {"a good dog/sits", {"a good dog", "sits", ""}},
        {"woofwoofwoofwoof", {"woofwoofwo", "ofwoof", ""}},
        {"one/two/three/four", {"one", "two", "three"}},
    };
    for (const auto& [pcText, akExpected] : CASES)
    {
        Lines akLines = {"old", "old", "old"};
        WrapText(pcText, 10.0f, akLines);
        EXPECT_EQ(akLines, akExpected) << pcText;
    }
}
} // namespace
