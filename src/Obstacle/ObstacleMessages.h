// The messages by which obstacles report ARF points. Their sender is the character who earns them.
#pragma once

#include "behaviors/BehaviorMessages.h"

/// A character gets on an obstacle; ObsEntryMsgData.
constexpr const char* MSG_OBSTACLE_ENTERED = "ObsEnt";
/// He earns points there; ObsArfAccumData.
constexpr const char* MSG_ARF_EARNED = "ArfAccum";
/// He leaves it; ObsExitMsgData.
constexpr const char* MSG_OBSTACLE_LEFT = "ObsXit";

struct ObsArfAccumData : ObsAlertMsgData
{
    std::unique_ptr<MessageData> Clone() const override { return std::make_unique<ObsArfAccumData>(*this); }

    int m_iPoints = 0;
    /// The rate at which he goes on earning; 0 stops it.
    float m_fRate = 0.0f;
};

struct ObsExitMsgData : ObsAlertMsgData
{
    std::unique_ptr<MessageData> Clone() const override { return std::make_unique<ObsExitMsgData>(*this); }

    int m_iBonus = 0;
    /// He was knocked off, and what he earned on it is lost.
    bool m_bInterrupted = false;
};
