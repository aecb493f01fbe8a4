// The payloads of the messages that start behaviours, or that behaviours send.
#pragma once

#include "core/framework/MessageData.h"

#include <cstdint>
#include <memory>

class Character;
class Obstacle;
class WayPoint;

/// Tells a character how to run the behaviour that the message triggers.
struct BehaviorTriggerMsgData : MessageData
{
    static constexpr float NO_END = -1.0f;

    explicit BehaviorTriggerMsgData(bool bInterrupt = false) : m_bInterrupt(bInterrupt) {}
    std::unique_ptr<MessageData> Clone() const override
    {
        return std::make_unique<BehaviorTriggerMsgData>(*this);
    }

    /// Run it on the interrupt stack rather than the main list.
    bool m_bInterrupt = false;
    /// The character cannot turn from this long after the behaviour starts, and for this long.
    bool m_bTurnLock = false;
    float m_fTurnLockStart = 0.0f;
    float m_fTurnLockLength = NO_END;
    /// Override bits added to the behaviour's own masks.
    uint32_t m_uiActivateFlags = 0;
    uint32_t m_uiDeactivateFlags = 0;
};

/// Also names the character that the triggered behaviour is aimed at.
struct TargetMsgData : BehaviorTriggerMsgData
{
    std::unique_ptr<MessageData> Clone() const override { return std::make_unique<TargetMsgData>(*this); }

    Character* m_pkTarget = nullptr;
};

/// "EnteringWypt": the waypoint that the sender is about to reach.
struct WayPointMessageData : MessageData
{
    std::unique_ptr<MessageData> Clone() const override
    {
        return std::make_unique<WayPointMessageData>(*this);
    }

    WayPoint* m_pkWayPoint = nullptr;
};

/// The base of the messages about an obstacle.
struct ObsAlertMsgData : MessageData
{
    std::unique_ptr<MessageData> Clone() const override { return std::make_unique<ObsAlertMsgData>(*this); }

    Obstacle* m_pkObstacle = nullptr;
};

/// "ObsEnt": the sender gets on an obstacle.
struct ObsEntryMsgData : ObsAlertMsgData
{
    std::unique_ptr<MessageData> Clone() const override { return std::make_unique<ObsEntryMsgData>(*this); }

    /// How fast it earns ARF points there; 0 for not at all.
    float m_fRate = 1.0f;
};

/// "kickaccuracy": the kick meter's last word to the kicker.
struct KickMessageData : MessageData
{
    std::unique_ptr<MessageData> Clone() const override { return std::make_unique<KickMessageData>(*this); }

    float m_fAccuracy = 0.0f; ///< -1 to 1
    float m_fPower = 0.0f;
};
