// The text of a "SendString" or "SendInt" command: a key and its argument either side of the first
// underscore, or a whole word when there is no underscore.
#pragma once

#include "core/framework/QmText.h"
#include "engine/base/Text.h"

#include <optional>

struct MovieCommand
{
    /// How the movie writes the numbers of its commands.
    enum class Numbers
    {
        DECIMAL, ///< as "%d" reads them
        ANY_BASE ///< as "%i" reads them: "0x" leads a hexadecimal number, and a lone "0" an octal one
    };

    explicit MovieCommand(std::string_view kText, Numbers eNumbers = Numbers::DECIMAL);

    /// The argument as a number, or nothing when it is none.
    std::optional<int> ParseNumber() const;
    /// The argument as a number; 0 when it is none.
    int GetNumber() const { return ParseNumber().value_or(0); }

    /// The argument, cut to a length.
    std::string_view GetText(std::size_t uiMaxLength) const { return kArgument.substr(0, uiMaxLength); }

    /// The argument when it is a number from 0 to below iCount.
    std::optional<int> GetIndex(int iCount) const;

    std::string_view kKey; ///< the whole word, when it is one
    std::string_view kArgument;
    bool bKeyed = false;
    Numbers eNumbers = Numbers::DECIMAL;
};

/// One line of a table of commands.
struct CommandRule
{
    enum Match
    {
        KEY,          ///< a keyed command with exactly this key
        KEY_CONTAINS, ///< a keyed command whose key holds these letters, in any case
        WORD          ///< exactly this whole word
    };

    Match eMatch;
    std::string_view kName;
    void (*pfnAction)(class Varnel_UI& kShell, const MovieCommand& kCommand);
};

/// Runs the first rule that matches, if any does.
void DispatchCommand(std::span<const CommandRule> kRules, Varnel_UI& kShell, const MovieCommand& kCommand);
