// The duel of two linemen. The offensive dog barks and shuffles, the defender mirrors it, and when time
// is up the defender jukes past. The two talk through the defender's line state.
#pragma once

#include "behaviors/Behavior.h"

#include <array>

using BehaviorLineInfo = BehaviorInfo;

class BehaviorLine : public Behavior
{
public:
    using Behavior::Behavior;
    BehaviorLine(const BehaviorLine& kSource) : Behavior(kSource) {}

    Ref<Behavior> Clone() const override { return MakeRef<BehaviorLine>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;

private:
    /// Left tackle, centre and right tackle, or the three defenders across from them.
    using Linemen = std::array<Character*, 3>;

    void SetUpDuel();
    void PairUp();
    void FindLinemen();
    void UpdateOffense(float fDeltaTime);
    bool IsStepDue() const;
    bool IsDuelOn() const;
    int ChooseMove();
    void LeadMove(int iMoveCode);
    void TellOpponent(int iLineState);
    void EndDuel();
    void UpdateDefense();
    void BreakAway();
    bool ShouldJukeLeft();
    int CountBlockers(float fSideOffset);
    /// Plays a move of the move table, through the lead-in when it is the first.
    void PlayMove(int iMove);

    bool m_bSetUp = false;
    bool m_bEnded = false;
    int m_iMode = 0;
    int m_iMoveCount = 0;
    int m_iMoveLimit = 0;
    float m_fBarkDelay = 0.0f;
    float m_fBarkTimer = 0.0f;
    float m_fElapsed = 0.0f;
    float m_fDuelLength = 0.0f;
    Character* m_pkOpponent = nullptr;
    Character* m_pkQuarterback = nullptr;
    Linemen m_apkOffense{};
    Linemen m_apkDefense{};
};
