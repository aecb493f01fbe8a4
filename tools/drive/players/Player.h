// Somebody at the mouse and the keyboard during a match.
#pragma once

#include "drive/harness/Hand.h"

namespace drive
{

class Player
{
public:
    virtual ~Player() = default;

    /// Called before each frame of a match.
    virtual void Act(Hand& hand) = 0;
    /// True for a player who may keep the game waiting without that being a stall.
    virtual bool MayDawdle() const { return false; }
};

} // namespace drive
