// The states of a match and the results that a play hands to it.
#pragma once

#include <cstdint>

/// The stages of a match.
enum class MatchState
{
    None,
    Intro,
    CoinFlip, ///< Also opens an overtime period.
    PlaySelect,
    PlayInProgress,
    EndOfQuarter1,
    EndOfQuarter2,
    EndOfQuarter3,
    EndOfQuarter4, ///< Also the end of an overtime period.
    PlayOver,      ///< Only ever requested: process the finished play.
    EndOfPlayWait, ///< The report on a damaged special ball is up.
    Exit
};

/// Who leads. The values are also the effect maps of the two sides and the global one.
enum class MatchResult
{
    HomeLeads,
    AwayLeads,
    Tie
};

/// How a play ended, as the rules of possession see it.
enum PlayResultFlag : std::uint32_t
{
    RESULT_BALL_SPOTTED = 0x1,
    RESULT_SAFETY = 0x2,
    RESULT_TOUCHDOWN = 0x4,
    RESULT_KICK = 0x8, ///< A field goal or the kick of a try, made or missed.
    RESULT_POSSESSION_CHANGE = 0x10,
    RESULT_PRACTICE_STEP = 0x20
};
