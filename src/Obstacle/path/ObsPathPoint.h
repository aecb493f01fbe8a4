// A point of a path. The other kinds of obstacle describe the spot that a dog jumps to in the same way.
#pragma once

#include "core/framework/Types.h"

#include <cstdint>

enum ObsPathPointFlag : std::uint32_t
{
    OPP_ENTRY = 0x1,
    OPP_DECISION = 0x2,     ///< Three or more segments meet here.
    OPP_JUMP_TERRAIN = 0x4, ///< It lies on top of a prop.
    /// The overrides turn running on or off into jumping, and the other way round.
    OPP_ENTER_OVERRIDE = 0x8,
    OPP_EXIT_OVERRIDE = 0x10,
    OPP_SHORT_EXIT_JUMP = 0x20
};

struct ObsPathPoint
{
    /// A spot that is no point of any path, to be entered by a jump or at a run.
    static ObsPathPoint MakeEntrySpot(const Vec3& kPosition, bool bJump)
    {
        return {.kPosition = kPosition, .uiFlags = OPP_ENTRY | (bJump ? OPP_JUMP_TERRAIN : 0u)};
    }

    bool Has(ObsPathPointFlag eFlag) const { return (uiFlags & eFlag) != 0; }
    bool IsEnteredByJump() const
    {
        return Has(OPP_ENTRY) && Has(OPP_JUMP_TERRAIN) != Has(OPP_ENTER_OVERRIDE);
    }
    bool IsLeftByJump() const { return Has(OPP_ENTRY) && Has(OPP_JUMP_TERRAIN) != Has(OPP_EXIT_OVERRIDE); }
    bool EndsChain() const { return Has(OPP_ENTRY) || Has(OPP_DECISION); }

    Vec3 kPosition{0.0f};
    int iID = 0;
    std::uint32_t uiFlags = 0;
    float fRadius = 25.0f;
    float fMinTurnRate = -1.0f; ///< Radians a second; negative for none.
    /// From this close a runner is taken over by the path.
    float fRunLockDistance = 150.0f;
};
