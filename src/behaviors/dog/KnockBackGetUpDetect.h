// Runs beside a knock-back reaction.
#pragma once

#include "behaviors/NoInfoBehavior.h"

/// Ends the play when the character went down with the ball, and completes once it is getting up.
class KnockBackGetUpDetect : public NoInfoBehavior
{
public:
    using NoInfoBehavior::NoInfoBehavior;

protected:
    void OnCoreStart() override;
    BehaviorStatus GetMyStatusOnly() override;

private:
    bool m_bArmed = false;
};
