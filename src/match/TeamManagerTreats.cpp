// The treat that a quarterback tosses to one of his dogs before the snap.
#include "characters/CharacterTuning.h"
#include "characters/Human.h"
#include "core/framework/MessageDispatcher.h"
#include "engine/base/Random.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "match/FootballPlay.h"
#include "match/MatchContext.h"
#include "match/TeamConfiguration.h"
#include "world/Football.h"
#include "world/Shadow.h"

#include <algorithm>
#include <bitset>
#include <numeric>

namespace
{
constexpr float TREAT_SCALE = 0.7f;
constexpr float CPU_AIM_TIME = 1.0f;
// Indexed by TreatKind, so the order has to follow that enum. There is no entry for TREAT_NONE.
constexpr std::array<Color, NUM_TREAT_KINDS> TREAT_COLORS = {
    {{0.0f, 0.34f, 1.0f}, {0.8f, 0.0f, 1.0f}, {0.9764f, 1.0f, 0.0f}, {1.0f, 0.0274f, 0.0f}}};

/// The backs, by their defense positions. The safety, who sits out on offense, comes first.
constexpr std::array TREAT_TAKERS = {PlayerPosition::S, PlayerPosition::LB, PlayerPosition::DB1,
                                     PlayerPosition::DB2};

using TreatSet = std::bitset<NUM_TREAT_KINDS>;

/// All that a computer team weighs when it thinks about a treat.
struct TreatSituation
{
    // Both references point into data owned elsewhere, so a situation must not be kept beyond the
    // choice it was built for.
    const TreatChoiceOdds& kOdds;
    const UI_OutputData::TreatCounts& aiCounts;
    bool bDefense;
    // Taken from m_bTreatWasInUse, which WithdrawTreat records.
    bool bUsedLastPossession;
    float fYardsToGoal;
    PlayType eOwnPlay;
    PlayType eOpponentsPlay;
};

/// The chance in percent that a treat is thrown now. Strikes out the kinds that would be wasted.
float GetThrowChance(const TreatSituation& kNow, TreatSet& kKinds)
{
    // The first rule that fits decides, so the order of the tests is their priority. The kinds
    // struck out on the way stay struck out for DrawKind.
    const TreatChoiceOdds& kOdds = kNow.kOdds;
    // Counted before any kind is struck out, so stock that is useless right now still makes a
    // surplus. With a limit of 2, three kinds are needed.
    const bool bSurplus = static_cast<int>(kKinds.count()) > kOdds.iSurplusKinds;
    // Points taken from a try that is worth no more than the basic two would be wasted.
    if (kNow.bDefense && TheScore().GetArfBonus() <= ScoreManager::BASE_ARF_BONUS)
        kKinds.reset(TREAT_ARF);
    if (kNow.bDefense && kNow.eOpponentsPlay != PlayType::Run && kNow.eOpponentsPlay != PlayType::Pass)
        return kOdds.fVsSpecialPlay;
    // Tested before the quarter, so far from the goal these odds hold in the fourth quarter too.
    // With a limit of 40 yards and 55 to go, boost and arf drop out, and for the defence power as
    // well.
    if (kNow.fYardsToGoal > kOdds.fDistToEndzone)
    {
        kKinds.reset(TREAT_BOOST).reset(TREAT_ARF);
        if (kNow.bDefense)
            kKinds.reset(TREAT_POWER);
        return kNow.bDefense ? kOdds.fFarDefense : kOdds.fFarOffense;
    }

    if (TheScore().GetQuarterIndex() == ScoreManager::FOURTH_QUARTER)
    {
        if (!kNow.bDefense)
            return kOdds.fFourthQuarterOffense;
        return kNow.bUsedLastPossession ? kOdds.fFourthQuarterDefenseAfterTreat : kOdds.fFourthQuarterDefense;
    }
    // Reached only near the goal and outside the fourth quarter. Here alone the size of the stock
    // changes the chance.
    if (!bSurplus)
        return kNow.bDefense ? kOdds.fElseDefense : kOdds.fElseOffense;
    if (!kNow.bDefense)
        return kOdds.fSurplusOffense;
    return kNow.bUsedLastPossession ? kOdds.fSurplusDefenseAfterTreat : kOdds.fSurplusDefense;
}

/// How many percent each kind is favoured over an even share.
std::array<float, NUM_TREAT_KINDS> GetPreferences(const TreatSituation& kNow, const TreatSet& kKinds)
{
    // Weights are percentage points on top of the even share that DrawKind works out. They stay
    // zero for a single kind, which then gets the full 100.
    std::array<float, NUM_TREAT_KINDS> afWeights{};
    if (kKinds.count() <= 1)
        return afWeights;

    const TreatChoiceOdds& kOdds = kNow.kOdds;
    // A pass by either team counts, so offence and defence share these weights.
    if (kNow.eOwnPlay == PlayType::Pass || kNow.eOpponentsPlay == PlayType::Pass)
    {
        afWeights[TREAT_POWER] = kKinds[TREAT_POWER] ? kOdds.fPassPowerWeight : 0.0f;
        afWeights[TREAT_BOOST] = kKinds[TREAT_BOOST] ? kOdds.fPassBoostWeight : 0.0f;
    }
    else if (kNow.bDefense && kNow.eOpponentsPlay == PlayType::Run)
    {
        // What focus loses is spread over the kinds. With all four in stock and a weight of 30,
        // each gains 10 and focus ends at -20. The sum is 10, the even share 22.5, and the chances
        // are 2.5 for focus and 32.5 for each other kind.
        afWeights[TREAT_FOCUS] = -kOdds.fVsRunFocusWeight;
        for (size_t i = 0; i < afWeights.size(); ++i)
            afWeights[i] +=
                kKinds[i] ? kOdds.fVsRunFocusWeight / static_cast<float>(kKinds.count() - 1) : 0.0f;
    }
    else
    {
        // Favours the kind with the largest stock; on a tie the first one gets the weight.
        afWeights[std::ranges::max_element(kNow.aiCounts) - kNow.aiCounts.begin()] = kOdds.fSurplusWeight;
    }
    return afWeights;
}

// Lays the chances end to end and finds the one the roll falls in. Two kinds weighted 20 and 0
// share (100 - 20) / 2 = 40 each, so they take 60 and 40. A roll of 70 leaves 10 after the first
// and falls in the second.
TreatKind DrawKind(const TreatSituation& kNow, const TreatSet& kKinds)
{
    const std::array afWeights = GetPreferences(kNow, kKinds);
    // With no kind left there is nothing to share out, and no kind is chosen whatever the draw.
    const float fShare = kKinds.none() ? 0.0f
                                       : (100.0f - std::reduce(afWeights.begin(), afWeights.end())) /
                                             static_cast<float>(kKinds.count());
    float fRoll = RollPercent();
    for (size_t i = 0; i < afWeights.size(); ++i)
    {
        // The test of the set comes first, so a missing kind takes nothing off the roll.
        if (kKinds[i] && (fRoll -= fShare + afWeights[i]) < 0.0f)
            return static_cast<TreatKind>(i);
    }
    // Reached when the set is empty or the chances do not use up the roll.
    return TREAT_NONE;
}
} // namespace

void TeamManager::ChooseCpuTreat()
{
    const UI_OutputData::TreatCounts& aiCounts = GetConfiguration().GetTeamData().m_aiTreats;
    TreatSet kKinds;
    for (size_t i = 0; i < aiCounts.size(); ++i)
        kKinds[i] = aiCounts[i] > 0;
    // Leaves the choice at TREAT_NONE, as SetupPlay set it just before.
    if (kKinds.none() || m_bTreatInUse)
        return;

    // The values are matched to the fields by position, so their order must follow the struct. The
    // opponents' play is dereferenced too: both teams must have chosen before either is set up.
    const TreatSituation kNow{GetRosterQuarterback()->GetActiveCharacterTuning().kTreatChoice,
                              aiCounts,
                              IsOnDefense(),
                              m_bTreatWasInUse,
                              TheMatch().GetYardsToGoal(GetPlayDirection()),
                              m_pkChosenPlay->GetType(),
                              TheWorld().GetTeam(OtherSide(m_eSide))->GetChosenPlay()->GetType()};
    // Must run before DrawKind, since it removes kinds from kKinds. One roll decides whether to
    // throw and a second one which kind.
    const float fChance = GetThrowChance(kNow, kKinds);
    if (RollPercent() < fChance)
        m_eCpuTreatChoice = DrawKind(kNow, kKinds);
    // The draw can still end without a kind, so the flag follows the kind and not the first roll.
    m_bCpuWillThrowTreat = m_eCpuTreatChoice != TREAT_NONE;
}

// Choosing a kind puts the treat in the quarterback's hand. TREAT_NONE only puts the ball and the
// ring away; the in-use and out flags are left to the caller.
void TeamManager::SelectTreat(TreatKind eKind)
{
    m_eSelectedTreat = eKind;
    if (eKind == TREAT_NONE)
    {
        m_spTreatBall->Reset();
        AimTreatAt(nullptr);
        return;
    }

    // Empty until UpdateCpuTreatThrow sees its first frame, so the aiming time starts there and
    // not here.
    m_kTreatSelectionTime.reset();
    m_bTreatOut = true;
    m_bTreatInUse = true;
    m_bTreatThrown = false;

    Human& kQuarterback = *GetRosterQuarterback();
    MessageDispatcher::PostMessage("grab", &kQuarterback);
    TheWorld().AddObjectToWorld(m_spTreatBall->GetSceneRoot());
    m_spTreatBall->AttachTo(kQuarterback.GetBallAttachNode(), GetConfiguration().GetTeamData().m_iQBID);
    kQuarterback.OnAttachmentsChanged();
    if (m_eRole != TeamRole::Offense)
        kQuarterback.GetSceneRoot()->UpdateTransforms();
}

void TeamManager::WithdrawTreat()
{
    if (m_eSelectedTreat == TREAT_NONE)
        return;
    SelectTreat(TREAT_NONE);
    // Moves the flag to where the next choice looks for it. A treat cancelled by the user does not
    // pass through here and so is not remembered as used.
    m_bTreatWasInUse = std::exchange(m_bTreatInUse, false);
    m_bTreatOut = false;
}

// Needs a selected treat, because TREAT_COLORS is indexed with it. Update checks that before the
// call.
void TeamManager::UpdateTreatBall(float fTime, float fStep) const
{
    engine::Node* pkModel = m_spTreatBall->GetSceneRoot();
    pkModel->SetHidden(false);
    pkModel->SetScale(TREAT_SCALE);
    if (engine::Mesh* pkMesh = pkModel->Find<engine::Mesh>("ball:Treat_01Shape"))
        pkMesh->GetMaterial().ambient = pkMesh->GetMaterial().diffuse = TREAT_COLORS.at(m_eSelectedTreat);

    // It is not the match ball, so the world does not move it.
    m_spTreatBall->Update(fTime, fStep);
    m_spTreatBall->PostUpdate(fTime, fStep);
}

Character* TeamManager::FindTreatTarget(const Vec3& kPoint) const
{
    Character* pkNearest = nullptr;
    // Squared distances are enough to compare, and they save the root.
    float fNearestSq = FLT_MAX;
    for (int iPosition : TREAT_TAKERS)
    {
        Character* pkDog = m_apkPositions[iPosition];
        const float fDistanceSq = engine::DistanceSquared(pkDog->GetPosition(), kPoint);
        // An invalid position marks a dog who is not on the field. If that holds for all of them,
        // the result is null.
        if (pkDog->GetPlayerPosition() != PlayerPosition::INVALID && fDistanceSq < fNearestSq)
        {
            fNearestSq = fDistanceSq;
            pkNearest = pkDog;
        }
    }
    return pkNearest;
}

void TeamManager::AimTreatAt(Character* pkTarget)
{
    // The user's aim calls this every frame, so the rings are touched only when the target
    // changes.
    if (pkTarget == m_pkTreatTarget)
        return;
    if (Shadow* pkOldRing = m_pkTreatTarget ? m_pkTreatTarget->GetShadow() : nullptr)
    {
        pkOldRing->SetRingVisible(false);
        if (m_pkTreatTarget->IsUserControlled())
            pkOldRing->SetRingColorSet(m_pkTreatTarget->GetControllingUser());
    }
    // A target without a shadow is still aimed at, only without a ring.
    m_pkTreatTarget = pkTarget;
    if (pkTarget && pkTarget->GetShadow())
        pkTarget->GetShadow()->SetRingVisible(true);
}

void TeamManager::UpdateTreatThrow(float fTime)
{
    if (IsComputerControlled())
        UpdateCpuTreatThrow(fTime);
    else
        UpdateUserTreatThrow();
}

void TeamManager::UpdateCpuTreatThrow(float fTime)
{
    if (!m_kTreatSelectionTime)
        m_kTreatSelectionTime = fTime;
    // The dog is drawn once and kept until AimTreatAt(nullptr), or the ring would jump about from
    // frame to frame.
    if (!m_pkTreatTarget)
    {
        // The safety is entry 0, so on offence the draw starts at entry 1 and he cannot be picked.
        const auto kOnField = std::span(TREAT_TAKERS).subspan(IsOnDefense() ? 0 : 1);
        AimTreatAt(m_apkPositions[kOnField[engine::Random() % kOnField.size()]]);
    }
    // With a first frame at 20.0 the throw comes in the first frame later than 21.0.
    if (fTime - *m_kTreatSelectionTime > CPU_AIM_TIME)
    {
        ThrowTreat();
        m_eCpuTreatChoice = TREAT_NONE;
    }
}

void TeamManager::UpdateUserTreatThrow()
{
    const InputManager& kInput = InputManager::GetInstance();
    // Aims before the buttons are read, so the treat goes to the dog nearest the pointer in this
    // very frame.
    AimTreatAt(FindTreatTarget(kInput.GetPointerWorldPoint(GetFirstController())));
    if (kInput.IsTriggered(GetFirstController(), PLAYSELECT_SELECT))
    {
        // The stock shrinks at the throw and not at the selection, so cancelling costs nothing.
        --GetConfiguration().GetTeamData().m_aiTreats.at(m_eSelectedTreat);
        ThrowTreat();
    }
    else if (kInput.IsTriggered(GetFirstController(), CANCEL_TREAT))
    {
        SelectTreat(TREAT_NONE);
        // Clearing this lets another treat be chosen.
        m_bTreatInUse = false;
        m_bTreatOut = false;
    }
}

void TeamManager::ThrowTreat()
{
    // Ends the aiming in PostUpdate. The selected kind stays set, so Update keeps moving the treat
    // until it is withdrawn.
    m_bTreatThrown = true;
    MessageDispatcher::PostMessage("throw", GetRosterQuarterback());
    GetRosterQuarterback()->TossTreat();
}
