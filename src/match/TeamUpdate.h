// The steps through which the world drives a group of characters while a play runs.
#pragma once

/// Implemented by both teams and by the non-player characters' manager.
class TeamUpdate
{
public:
    virtual ~TeamUpdate() = default;

    /// The first frame of a play.
    virtual void Reset() = 0;
    /// Before the ball moves.
    virtual void PreUpdate() = 0;
    /// After the ball has moved, before the collision test.
    virtual void Update(float fTime, float fStep) = 0;
    /// After the collision test.
    virtual void PostUpdate(float fTime, float fStep) = 0;
};
