/*
 * Splits a movie's command into key and argument and runs the action of the first rule that fits.
 */
#include "Shell/MovieCommand.h"

#include <algorithm>

MovieCommand::MovieCommand(std::string_view kText, Numbers eNumbers)
    : kKey(kText.substr(0, kText.find('_'))), eNumbers(eNumbers)
{
    // Only an underscore makes the key shorter than the text. "GO_3_x" gives "GO" and "3_x"; "GO_"
    // is keyed with an empty argument, "GO" is not keyed.
    bKeyed = kKey.size() < kText.size();
    if (bKeyed)
        kArgument = kText.substr(kKey.size() + 1);
}

std::optional<int> MovieCommand::ParseNumber() const
{
    return eNumbers == Numbers::ANY_BASE ? engine::ParseIntAnyBase(kArgument) : engine::ParseInt(kArgument);
}

std::optional<int> MovieCommand::GetIndex(int iCount) const
{
    const std::optional<int> iIndex = ParseNumber();
    // A count of 6 lets 0 to 5 through; text that is no number gives nullopt as well.
    return iIndex && *iIndex >= 0 && *iIndex < iCount ? iIndex : std::nullopt;
}

void DispatchCommand(std::span<const CommandRule> kRules, Varnel_UI& kShell, const MovieCommand& kCommand)
{
    const auto Matches = [&kCommand](const CommandRule& kRule)
    {
        // WORD rules take only commands without an underscore, the other kinds only those with
        // one.
        if (kCommand.bKeyed == (kRule.eMatch == CommandRule::WORD))
            return false;
        return kRule.eMatch == CommandRule::KEY_CONTAINS ? engine::ContainsNoCase(kCommand.kKey, kRule.kName)
                                                         : kCommand.kKey == kRule.kName;
    };
    // "ASSERT" is a movie's own debugging talk.
    const auto kRule = std::ranges::find_if(kRules, Matches);
    // The first match wins, so an exact key must stand before a KEY_CONTAINS rule that would also
    // catch it.
    if (kRule != kRules.end() && kCommand.kKey != "ASSERT")
        kRule->pfnAction(kShell, kCommand);
}
