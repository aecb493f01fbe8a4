// The states of a play and the events that end it.
#pragma once

#include <cstdint>

/// The stages of one play. Their order matters: much of the game asks "before the snap?" or "is the
/// ball dead?" by comparing them.
enum class PlayState
{
    NullState,
    ApproachingLine,
    OnTheLine,
    Cadence,
    SnapMotion,
    SnapBall,
    SnapToPossesion,
    QBPossession,
    PossessionToPassed,
    BallPassed,
    BallPitched,
    BallHandOff,
    LooseBall,
    PuntedBall,
    ReceiverPossession,
    DefenderPossession,
    Incomplete,
    Fumble,
    Tackle,
    OutOfBounds,
    PlayDead,
    TD,
    Safety,
    FGSuccess,
    FGFail,
    DownedTouched,
    TreatAndSpecialBallUI,
    Unknown ///< What a name that is no state gives.
};

constexpr int NUM_PLAY_STATES = static_cast<int>(PlayState::Unknown);

/// Events that end a play, for PlayManager::SetEndOfPlayFlags.
enum EndOfPlayFlag : std::uint32_t
{
    EOP_CARRIER_OUT_OF_BOUNDS = 0x1,
    EOP_CARRIER_IN_END_ZONE = 0x2,
    EOP_CAUGHT_OUT_OF_BOUNDS = 0x4,
    EOP_FUMBLE = 0x8,
    EOP_TACKLE = 0x20,
    EOP_FIELD_GOAL = 0x40,
    EOP_PUNT_FIELDED = 0x80,
    EOP_BALL_OUT_OF_PLAY = 0x100,
    EOP_PRE_POSSESSION_FUMBLE = 0x200,
    EOP_PENDING = 0x40000000, ///< Events wait to be looked at.
    EOP_DECIDED = 0x80000000  ///< The outcome stands; later events are ignored.
};

/// What the ball reports when it lands, for PlayManager::SetBallEvents.
enum PlayEventFlag : std::uint32_t
{
    PLAY_EVENT_PASS_LANDED = 0x1,
    PLAY_EVENT_PITCH_LANDED = 0x2,
    PLAY_EVENT_PUNT_LANDED = 0x4,
    PLAY_EVENT_KICK_SHORT = 0x8
};
