/*
 * Guards one half of the field: the defender backs off from a receiver inside its cushion and
 * takes one that comes nearer still. An update first goes to the shared coverage code, then scans
 * the eligible receivers, and failing a take tries to rush a kick or holds one of two animations.
 * Taking a receiver marks it through m_pkTargetedBy2, which the scan reads to pass over receivers
 * already claimed, and puts a turn and a follow on the interrupt stack. A rush replaces the
 * children instead.
 */
#include "behaviors/dog/DropBackCoverage.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "behaviors/movement/FollowTarget.h"
#include "core/config/TuningData.h"
#include "world/field/FieldManager.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

void BehaviorDropBackCoverageInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkCoverage = Child(&kElement, "DropBackCoverage");
    if (!pkCoverage)
    {
        QM_REPORT("DropBackCoverage requires DropBackCoverage node.\n");
        return;
    }
    ReadAttribute(pkCoverage, "ActiveAnimName", m_kActiveAnimName);
    ReadAttribute(pkCoverage, "DeactiveAnimName", m_kDeactiveAnimName);
    // A node without the attribute gives false, whereas an absent node leaves the member's default
    // of true.
    m_bSide = ReadInt(pkCoverage, "Side", 0) != 0;
    ReadAttribute(pkCoverage, "CushionDistance", m_fCushionDistance);
}

TiXmlElement& BehaviorDropBackCoverageInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kCoverage = AddElement(kElement, "DropBackCoverage");
    WriteAttribute(kCoverage, "ActiveAnimName", m_kActiveAnimName);
    WriteAttribute(kCoverage, "DeactiveAnimName", m_kDeactiveAnimName);
    WriteAttribute(kCoverage, "Side", m_bSide);
    WriteAttribute(kCoverage, "CushionDistance", m_fCushionDistance);
    return kElement;
}

std::vector<std::string> BehaviorDropBackCoverageInfo::GetAnimationReferences() const
{
    return {m_kActiveAnimName, m_kDeactiveAnimName};
}

// The animations are looked up by name once, here, so updates only handle pointers. Side and
// cushion are copied out of the info because start data may replace them for this behaviour alone.
BehaviorDropBackCoverage::BehaviorDropBackCoverage(const BehaviorDropBackCoverageInfo& kInfo,
                                                   Character* pkOwner)
    : BehaviorCoverage(kInfo, pkOwner), m_pkActiveState(FindAnimation(*pkOwner, kInfo.m_kActiveAnimName)),
      m_pkDeactiveState(FindAnimation(*pkOwner, kInfo.m_kDeactiveAnimName)), m_bSide(kInfo.m_bSide),
      m_fCushionDistance(kInfo.m_fCushionDistance)
{
}

// Start data overrides the side and cushion from the definition. The follow distance is read from
// the tuning only along with such data, and otherwise keeps its value, which is 0 in a new
// behaviour.
void BehaviorDropBackCoverage::OnCoreStart()
{
    if (const auto* pkData = GetData<BehaviorDropBackCoverageData>())
    {
        m_bSide = pkData->m_bSide;
        m_fCushionDistance = pkData->m_fCushionDistance;
        m_fFollowDistance = TuningData::GetInstance()->m_fDropBackToFollowDist;
    }
    else if (m_spData)
        QM_REPORT("Invalid data type.\n");
    BehaviorCoverage::OnCoreStart();
}

void BehaviorDropBackCoverage::PostChildUpdate(float fDeltaTime)
{
    if (UpdateCoverage(fDeltaTime))
        return;

    bool bDropBack = false;
    for (Character* pkReceiver : World().GetOffenseTeam()->GetEligibleReceivers())
    {
        if (pkReceiver->m_pkTargetedBy2 || !IsInZone(*pkReceiver))
            continue;
        const float fDepth = GameStateManager::GetYardsBetween(
            pkReceiver->m_kFieldPosition, m_pkOwner->m_kFieldPosition, m_pkOwner->GetPlayDirection());
        // With a follow distance of 5 and a cushion of 10, a receiver at 4 yards is taken, one at
        // 8 makes the dog back off, and one at 12 leaves the scan going. Once the traversal has
        // started nobody is taken, and the receiver at 4 only makes the dog back off.
        if (fDepth < m_fFollowDistance && !m_bTraversalStarted)
        {
            TakeReceiver(*pkReceiver);
            return;
        }
        // The flag is rewritten for each receiver that gets this far, so the break is needed to
        // keep a farther one later in the list from clearing it.
        bDropBack = fDepth < m_fCushionDistance;
        if (bDropBack)
            break;
    }
    if (!TryToRushKick())
        HoldAnimation(*m_pkOwner, bDropBack ? m_pkActiveState : m_pkDeactiveState);
}

/// Side is true for the half on the defender's right.
bool BehaviorDropBackCoverage::IsInZone(const Character& kReceiver) const
{
    // The centre is taken where the receiver stands, not where the defender does.
    const float fCenter = World().GetFieldManager()->GetCorridorCenter(kReceiver.m_kFieldPosition);
    // The defender's right is the low lateral half when it plays south and the high half
    // otherwise; a false side swaps the two. Playing south with side true and a centre of 0, a
    // receiver at -3 is in the zone and one at 3 is not. One exactly on the centre is in neither
    // half.
    const bool bLowHalf = (m_pkOwner->GetPlayDirection() == DIRECTION_SOUTH) == m_bSide;
    return bLowHalf ? kReceiver.m_kFieldPosition.fLateral < fCenter
                    : kReceiver.m_kFieldPosition.fLateral > fCenter;
}

void BehaviorDropBackCoverage::TakeReceiver(Character& kReceiver)
{
    kReceiver.m_pkTargetedBy2 = m_pkOwner;
    m_pkOwner->m_pkTarget = &kReceiver;

    // Adding the velocity once gives the position one second ahead, so the turn suits where the
    // receiver is going. One that is 2 to the left but moving right at 5 will be 3 to the right,
    // and gets the right turn.
    const Vec3 kInASecond = kReceiver.GetPosition() + kReceiver.GetVelocity();
    const bool bRight = Dot(kInASecond - m_pkOwner->GetPosition(), m_pkOwner->GetSide()) > 0.0f;
    // A dog whose behaviours have no turn for it or no way of following simply goes without.
    if (const Ref<Behavior> spTurn = LinkNamedBehavior(bRight ? "ReadyRight135" : "ReadyLeft135"))
        m_spInterruptStack->AppendBehavior(spTurn->Clone());
    // A failed roll leaves the flag as it was; it does not clear it.
    if (RandomUnit() < GetCatchUpChance())
        m_pkOwner->m_bCatchUp = true;

    if (const Ref<FollowTarget> spFollow =
            engine::DynamicCast<FollowTarget>(LinkNamedBehavior("FollowTheTarget")))
    {
        // The target is set before the stack starts, and the follow is appended after the turn.
        spFollow->SetTarget(&kReceiver, true);
        spFollow->SetContinuousFollow(true);
        m_spInterruptStack->AppendBehavior(spFollow);
    }
    m_spInterruptStack->Start();
}

// The order of the tests matters: when both conditions hold, the blitz tuning wins over the
// play-select tuning. The pre-throw value applies when neither does.
float BehaviorDropBackCoverage::GetCatchUpChance() const
{
    const CharacterTuning& kTuning = m_pkOwner->GetActiveCharacterTuning();
    if (Match().IsTooMuchBlitz())
        return kTuning.kTooMuchBlitz.kBlitz_DefChecks.fPercCatchUp;
    if (Match().IsTooMuchPlaySelect())
        return kTuning.GetTooMuchPlaySelectRow().fPercCatchUp;
    return kTuning.kIF_OPPONENT_HAS_BALL.kPreThrow.fPercCatchUp;
}

/// Nobody runs a route on a kick from scrimmage, so there is only the kicker to go for.
bool BehaviorDropBackCoverage::TryToRushKick()
{
    // A tackle's side is open while its line state is neither 0 nor as high as LINE_WAITING. A
    // missing tackle does not count as open, and one open side is enough for the rush.
    const auto IsLineOpen = [this](int iPosition)
    {
        const Character* pkLineman = m_pkOwner->GetTeam()->GetPlayerByPosition(iPosition);
        return pkLineman && pkLineman->m_iLineState != 0 && pkLineman->m_iLineState < LINE_WAITING;
    };
    if (!(Match().IsConversionKickPlay() || Match().IsSpecialScrimmagePlay()) ||
        !(IsLineOpen(PlayerPosition::LT) || IsLineOpen(PlayerPosition::RT)))
        return false;
    const Ref<Behavior> spRush = LinkNamedBehavior("PursueAndTackle");
    // A dog whose behaviours have no rush cannot go for the kicker, and waits where it is.
    if (!spRush)
        return true;

    // The kicker is looked up at RB on a conversion kick and at QB on the other special scrimmage
    // plays.
    m_pkOwner->m_pkTarget = World().GetCharacterByPosition(
        Match().IsConversionKickPlay() ? PlayerPosition::RB : PlayerPosition::QB);
    // The old children go first so that the rush is the only one left, and it gets its target
    // before it starts.
    ClearChildren();
    spRush->SetTarget(m_pkOwner->m_pkTarget, true);
    AddChild(spRush);
    spRush->Start();
    return true;
}
