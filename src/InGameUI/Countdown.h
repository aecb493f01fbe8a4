// Timers that count seconds down to 0, where they rest.
#pragma once

#include <algorithm>

namespace IGUI
{
/// True in the step in which a running timer ends.
inline bool RunsOut(float& fTimer, float fDeltaTime)
{
    if (fTimer <= 0.0f)
        return false;
    fTimer = std::max(fTimer - fDeltaTime, 0.0f);
    return fTimer == 0.0f;
}
} // namespace IGUI
