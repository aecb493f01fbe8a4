// One player's part in a play: his position, when he calls for the ball and what he does in each state.
#pragma once

#include "behaviors/BehaviorData.h"
#include "core/config/Identifiers.h"
#include "core/framework/Types.h"
#include "match/PlayState.h"

#include <vector>

class TiXmlElement;

/// One behaviour that a play asks for.
struct PlayBehavior
{
    /// The slot of the character's configuration that names the behaviour to run.
    int iType = 0;
    /// Its parameters; may be none.
    Ref<BehaviorData> spData;
};

/// The behaviours that replace a character's own in one play state.
struct PlayStateOverride
{
    PlayState eState = PlayState::NullState;
    std::vector<PlayBehavior> kBehaviors;
};

struct PlayerDescription
{
    static constexpr int DEFAULT_THROW_TYPE = 2;

    /// Reads a "Player" element; false when it names no position.
    bool Parse(const TiXmlElement& kElement);

    PlayerPosition::Enum ePosition = PlayerPosition::INVALID;
    /// Seconds after the snap at which he is ready for the ball; negative for never.
    float fBarkTime = -1.0f;
    /// 0 to 4.
    int iThrowType = DEFAULT_THROW_TYPE;
    std::vector<PlayStateOverride> kOverrides;
    /// He may catch the ball: the backs of either side.
    bool bReceiver = false;
    int iReceiverRank = 0;
};
