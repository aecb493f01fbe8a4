// The mouse's view of a run: looking down the field over the ball carrier, with whatever matters near him in
// the picture. When the ball changes hands the world holds still while the camera swings round.
#include "world/camera/CameraManager.h"

#include "Obstacle/ObstacleManager.h"
#include "characters/npc/NPCManager.h"
#include "core/app/PCVarnelApp.h"
#include "engine/scene/Camera.h"
#include "world/camera/CameraFraming.h"
#include "world/camera/CameraViews.h"

#include <algorithm>

using namespace CameraViews;

namespace
{
constexpr float ARC_DELAY = 0.03f;
constexpr float ARC_SPEED_STEP = 0.05f;
constexpr float ARC_TOP_SPEED = 0.9f;
constexpr float RAMP_PER_FRAME = 0.03f;
constexpr float RAMP_RANGE = 0.3f;
constexpr float RAMP_HOLD_SECONDS = 1.0f;
// Seconds. Preloading the timer with this makes the first frame of a run choose its targets, for
// evaluation delays up to this long.
constexpr float EVALUATE_AT_ONCE = 1000.0f;
constexpr float LONE_RUNNER_DAMPING = 0.95f;

bool IsWorldHeld()
{
    return GetApp()->IsWorldHeld();
}

Vec2 GetPrimaryBorder()
{
    return {Tuning().m_fMultiTargetPrimaryScreenBorderX, Tuning().m_fMultiTargetPrimaryScreenBorderY};
}

/// Lets a velocity follow the wanted one by at most the limit, and moves the target by it.
void Steer(Vec3& kTarget, Vec3& kVelocity, const Vec3& kWanted, float fLimit)
{
    // When the target is aimed afresh before each call, the velocity acts as an offset from that
    // base view. With a base of 0, a wanted value of 10 and a limit of 4, it becomes 4, 8, then
    // 10, and the target arrives without overshooting. When the target is not re-aimed, it is a
    // true velocity that carries over.
    const Vec3 kChange = kWanted - kTarget - kVelocity;
    kVelocity += engine::Normalize(kChange) * std::min(glm::length(kChange), fLimit);
    kTarget += kVelocity;
}

/// Looks around the ball carrier for the targets of one kind.
class TargetSearch
{
public:
    /// Without a carrier the search looks around the viewpoint, and both sides named are the offense.
    TargetSearch(const Character* pkFocus, const Vec3& kPrimary, const TargetList& kChosen)
        : m_pkFocus(pkFocus), m_kPrimary(kPrimary), m_kChosen(kChosen)
    {
    }

    // The result is moved out of the object, so one search serves one call.
    TargetList Find(CameraTargetKind eKind)
    {
        const bool bOnOffense = !m_pkFocus || m_pkFocus->OnOffense();
        const TeamManager& kOwn = *(bOnOffense ? World().GetOffenseTeam() : World().GetDefenseTeam());
        const TeamManager& kOther =
            *(m_pkFocus && bOnOffense ? World().GetDefenseTeam() : World().GetOffenseTeam());
        switch (eKind)
        {
        case CameraTargetKind::UserCharacter:
            AddUsers(World().GetDefenseTeam()->GetDefenseLineup());
            AddUsers(World().GetOffenseTeam()->GetOffenseLineup());
            break;
        case CameraTargetKind::Obstacle:
            AddNearestObstacle();
            break;
        case CameraTargetKind::NPC:
            AddNearestNPC();
            break;
        case CameraTargetKind::Ally:
            AddNearest(kOwn, Tuning().m_fMultiTargetAllyDetectDist);
            break;
        case CameraTargetKind::Pursuer:
            AddPursuers(kOther);
            break;
        case CameraTargetKind::DisabledCharacter:
            AddNearest(kOther, Tuning().m_fMultiTargetAllyDetectDist);
            break;
        case CameraTargetKind::LaggingAlly:
            AddNearest(kOwn, Tuning().m_fMultiTargetLaggingAllyDetectDist);
            break;
        default:
            break;
        }
        return std::move(m_kFound);
    }

private:
    // The distance is in world units and the radius in yards. The focus and targets already kept
    // are passed over, so nobody is framed twice.
    void Add(Character* pkCharacter, float fDistance, float fWithinYards)
    {
        engine::SceneObject* pkRoot = pkCharacter->GetSceneRoot();
        const bool bChosen =
            pkCharacter == m_pkFocus || std::ranges::count(m_kChosen, pkRoot, &TargetEntry::pkObject) > 0;
        if (!bChosen && fDistance < fWithinYards * UNITS_PER_YARD)
            Util_AppendTargetEntry(pkCharacter->GetPosition(), m_kFound, pkRoot, fDistance);
    }

    ProximityList GetPlayers(const TeamManager& kTeam) const
    {
        ProximityList kPlayers;
        kTeam.GetPlayersByDistance(m_kPrimary, kPlayers, m_pkFocus);
        return kPlayers;
    }

    void AddUsers(TeamManager::Lineup kLineup)
    {
        for (Character* pkPlayer : kLineup)
        {
            if (pkPlayer && pkPlayer->IsUserControlled())
                Add(pkPlayer, glm::distance(pkPlayer->GetPosition(), m_kPrimary),
                    Tuning().m_fMultiTargetUserCharDetectDist);
        }
    }

    void AddNearestObstacle()
    {
        // The list is sorted by distance, so when the first obstacle is out of range the rest are
        // too.
        const auto kObstacles = ObstacleManager::GetInstance()->GetObstaclesByDistance(m_kPrimary);
        if (!kObstacles.empty() &&
            kObstacles[0].fUserValue < Tuning().m_fMultiTargetObstacleDetectDist * UNITS_PER_YARD)
            m_kFound.push_back(kObstacles[0]);
    }

    void AddNearestNPC()
    {
        ProximityList kNPCs;
        World().GetNPCManager()->GetNPCsByDistance(m_kPrimary, kNPCs, false);
        // Just the nearest is considered: if it is not active, no farther one is tried.
        if (!kNPCs.empty() && kNPCs[0].pkCharacter->HasOverride(OVERRIDE_ACTIVE) &&
            kNPCs[0].fDistance < Tuning().m_fMultiTargetNPCDetectDist * UNITS_PER_YARD)
            Util_AppendTargetEntry(kNPCs[0].pkCharacter->GetPosition(), m_kFound,
                                   kNPCs[0].pkCharacter->GetSceneRoot(), kNPCs[0].fDistance);
    }

    void AddNearest(const TeamManager& kTeam, float fWithinYards)
    {
        // If the nearest player is already kept or out of range, this adds nothing and does not go
        // on to the next.
        if (const ProximityList kPlayers = GetPlayers(kTeam); !kPlayers.empty())
            Add(kPlayers[0].pkCharacter, kPlayers[0].fDistance, fWithinYards);
    }

    void AddPursuers(const TeamManager& kTeam)
    {
        const std::array afWithinYards{Tuning().m_fMultiTargetPursuer1DetectDist,
                                       Tuning().m_fMultiTargetPursuer2DetectDist,
                                       Tuning().m_fMultiTargetPursuer3DetectDist};
        // The radius depends on how many pursuers have been found, not on the place in the list.
        // With radii of 20, 12 and 8 yards and pursuers at 5, 13 and 15, the first is taken under
        // 20, and the other two are both held against 12 and refused. At most three are added.
        for (const ProximityEntry& kEntry : GetPlayers(kTeam))
        {
            if (m_kFound.size() < afWithinYards.size() && kEntry.pkCharacter->HasOverride(OVERRIDE_ACTIVE))
                Add(kEntry.pkCharacter, kEntry.fDistance, afWithinYards[m_kFound.size()]);
        }
    }

    const Character* m_pkFocus;
    Vec3 m_kPrimary;
    // A reference, so the caller's list must outlive the search.
    const TargetList& m_kChosen;
    TargetList m_kFound;
};
} // namespace

// Control passes through the wait for a swing, the speed ramp and the base view behind the runner,
// then either the swing or the framing, and last the easing. The base view must come first, since
// the swing takes its end from it and the framing builds on it.
void CameraManager::UpdatePtrModeRunner(float fStep)
{
    if (World().GetBallCarrier())
        m_pkFocus = World().GetBallCarrier();
    Field().SetCameraPick(FieldManager::CAMERA_PICK_POINTER,
                          m_pkFocus ? m_pkFocus->GetPlayDirection() : DIRECTION_NONE);
    if (m_bReset)
    {
        m_fTransitionSpeed = Tuning().m_fCatchTransitionSpeedFactor;
        m_kRunnerView = {};
        m_kRunnerView.fEvaluationTimer = EVALUATE_AT_ONCE;
        m_kTargetVelocity = {};
    }
    // Returning here skips the easing as well, so the camera stands still until the swing begins.
    if (IsWaitingForArc(fStep))
        return;
    UpdateSpeedRamp(fStep);

    if (m_pkFocus)
        AimBehindRunner();
    // Both conditions are needed: the world may be held for another reason, and then the ordinary
    // framing goes on.
    if (IsWorldHeld() && m_kArc.bRunning)
    {
        AdvanceArc(fStep);
    }
    else
    {
        ComputeRunnerMultiTargetViewAndLoc(fStep, m_pkFocus);
        ClampToSidelines(m_kTarget.kLocation);
    }
    EaseToTargets(fStep);

    const auto Fits = [&](const Vec3& kPoint)
    { return CameraFraming::IsInPicture(*m_spGameCamera, m_kPose, kPoint, GetPrimaryBorder()); };
    // Judged on the pose after easing, so the result affects the speed ramp on the next frame.
    m_kRunnerView.bNotFitting = !Fits(m_kTarget.kViewpoint) || (m_pkFocus && !Fits(m_pkFocus->GetPosition()));
}

void CameraManager::AimBehindRunner()
{
    const Vec3 kAhead = GetDownfieldDirection(*m_pkFocus) * Tuning().m_fDogDownfieldDist * UNITS_PER_YARD;
    const Vec3 kHeading = engine::Normalize(Raised(kAhead, Tuning().m_fViewpointHeight));
    // The viewpoint is the carrier himself; the downfield heading serves to place the camera.
    m_kTarget = {GetDogViewLocation(m_pkFocus->GetPosition(), kHeading), m_pkFocus->GetPosition()};
    ClampTargetToGround();
}

// True means that this frame should leave the camera alone. The first frame of a turnover state
// arms the delay, later frames count it down, and the frame that uses it up starts the swing and
// returns false so that it moves at once.
bool CameraManager::IsWaitingForArc(float fStep)
{
    if (m_bReset)
    {
        // After a kickoff the receiving side's possession is the change of ball; on other plays it
        // is the defender's.
        const PlayState eTurnover =
            IsKickoff() ? PlayState::ReceiverPossession : PlayState::DefenderPossession;
        if (IsWorldHeld() || CurrentPlayState() != eTurnover)
            return false;
        // At 60 frames a second one further frame is waited out, leaving about 0.013 seconds, and
        // the swing starts on the one after.
        m_kArc.fDelay = ARC_DELAY;
        return true;
    }
    if (m_kArc.fDelay <= 0.0f)
        return false;
    m_kArc.fDelay -= fStep;
    if (m_kArc.fDelay > 0.0f)
        return true;

    // Clearing first drops the progress and end pose of an earlier swing. A leftover end would
    // send the camera to the old carrier's view.
    m_kArc = {};
    m_kArc.bRunning = true;
    m_kArc.kStart = m_kPose;
    GetApp()->SetWorldHold(true);
    return false;
}

void CameraManager::AdvanceArc(float fStep)
{
    // The end is fixed on the first frame of the swing. The base view is still aimed on later
    // frames, but the lines below overwrite it.
    if (!m_kArc.kEnd)
        m_kArc.kEnd = m_kTarget;
    const CameraPose& kStart = m_kArc.kStart;
    const CameraPose& kEnd = *m_kArc.kEnd;
    // Uses the progress from before this step, which is 0 on the first frame, so the viewpoint
    // begins exactly where it was.
    m_kTarget.kViewpoint = glm::mix(kStart.kViewpoint, kEnd.kViewpoint, m_kArc.fProgress);

    const float fDuration = Tuning().m_fSlerpDuration;
    // A swing given no time has arrived; one given less would run backward and hold the world for ever.
    m_kArc.fProgress = fDuration > 0.0f ? std::min(1.0f, m_kArc.fProgress + fStep / fDuration) : 1.0f;

    // Direction, radius and height are blended separately. Mixing the two locations directly would
    // take the camera through its subject: halfway between offsets of (0, 0, -10) and (0, 0, 10)
    // lies the viewpoint itself.
    const Vec3 kFrom = engine::Flatten(kStart.kLocation - kStart.kViewpoint);
    const Vec3 kTo = engine::Flatten(kEnd.kLocation - kEnd.kViewpoint);
    const Vec3 kOffset = SwingDirection(engine::Normalize(kFrom), engine::Normalize(kTo), m_kArc.fProgress) *
                         glm::mix(glm::length(kFrom), glm::length(kTo), m_kArc.fProgress);
    m_kTarget.kLocation = WithHeight(m_kTarget.kViewpoint + kOffset,
                                     glm::mix(kStart.kLocation.y, kEnd.kLocation.y, m_kArc.fProgress));
    // Rises by a fixed step per call, whatever the frame time: from 0.4 it takes ten frames to
    // reach 0.9.
    if (m_fTransitionSpeed < ARC_TOP_SPEED)
        m_fTransitionSpeed = std::min(ARC_TOP_SPEED, m_fTransitionSpeed + ARC_SPEED_STEP);
}

void CameraManager::EndFinishedArc()
{
    // Progress reaches 1 only through a swing and is cleared afterward, so a world held for
    // another reason is not released here.
    if (!IsWorldHeld() || m_kArc.fProgress < 1.0f)
        return;
    GetApp()->SetWorldHold(false);
    m_kArc = {};
    m_fTransitionSpeed = Tuning().m_fCatchTransitionSpeedFactor;
}

void CameraManager::UpdateSpeedRamp(float fStep)
{
    const float fBaseSpeed = Tuning().m_fCatchTransitionSpeedFactor;
    RunnerView& kView = m_kRunnerView;
    if (kView.bNotFitting)
    {
        const float fFaster = kView.fRampSpeed + fStep * RAMP_PER_FRAME * FRAMES_PER_SECOND;
        // The first misfit starts at the base speed, since the timer has run out. Further ones add
        // 0.03 a frame: from 0.2 the speed climbs to 0.5 in ten more frames, and it never passes
        // 1.
        kView.fRampSpeed =
            kView.fRampTimer > 0.0f ? std::min({fFaster, fBaseSpeed + RAMP_RANGE, 1.0f}) : fBaseSpeed;
        kView.fRampTimer = RAMP_HOLD_SECONDS;
        m_fTransitionSpeed = kView.fRampSpeed;
    }
    else if (kView.fRampTimer > 0.0f)
    {
        // Once everything fits, the raised speed lasts for the hold time. A new misfit within it
        // carries on from the speed already reached, not from the base.
        kView.fRampTimer -= fStep;
        if (kView.fRampTimer <= 0.0f)
            m_fTransitionSpeed = fBaseSpeed;
    }
}

void CameraManager::ComputeRunnerMultiTargetViewAndLoc(float fStep, const Character* pkFocus)
{
    const float fExtraWeight = Tuning().m_fMultiTargetPrimaryTargetExtraWeight;
    const Vec3 kPrimary = pkFocus ? pkFocus->GetPosition() : m_kTarget.kViewpoint;
    CameraFraming kFraming(*m_spGameCamera, m_kTarget, Tuning().m_fMultiTargetHeightAddMax);
    kFraming.Require(m_kTarget.kViewpoint, GetPrimaryBorder());
    kFraming.Require(kPrimary, GetPrimaryBorder());
    // A larger extra weight keeps the centre nearer the viewpoint and makes it count for more.
    // With 2, the centre lies a quarter of the way to the primary point and weighs 3. Without a
    // focus the two points are the same.
    kFraming.SetCentre(glm::mix(m_kTarget.kViewpoint, kPrimary, 1.0f / (fExtraWeight + 2.0f)),
                       fExtraWeight + 1.0f);

    // The kept list is emptied here and refilled by TryRunnerTargets with what fits this frame. A
    // target that no longer fits is dropped, and can return only at a later evaluation.
    const TargetList kPrevious = std::exchange(m_kRunnerView.kKeptTargets, {});
    m_kRunnerView.fEvaluationTimer += fStep;
    if (m_kRunnerView.fEvaluationTimer >= Tuning().m_fMultiTargetEvaluationDelay)
    {
        m_kRunnerView.fEvaluationTimer = 0.0f;
        ChooseRunnerTargets(kFraming, pkFocus, kPrimary);
    }
    else
    {
        TryRunnerTargets(kFraming, kPrevious);
    }

    if (kFraming.GetAddedCount() == 0)
        Coast(LONE_RUNNER_DAMPING);
    else
        SteerTargets(kFraming.Solve(Tuning().m_fMultiTargetCamHeightGran), fStep);
}

void CameraManager::ChooseRunnerTargets(CameraFraming& kFraming, const Character* pkFocus,
                                        const Vec3& kPrimary)
{
    // Kinds are offered in tuned order, and each search sees what earlier kinds have kept. A kind
    // with no candidates does not stop the loop, but with the abort setting on, a kind whose
    // candidates all fail to fit ends it and shuts out the lower ones.
    for (const CameraTargetKind eKind : Tuning().m_aePriorities)
    {
        const TargetList kCandidates =
            TargetSearch(pkFocus, kPrimary, m_kRunnerView.kKeptTargets).Find(eKind);
        const bool bAnyFitted = TryRunnerTargets(kFraming, kCandidates);
        if (!kCandidates.empty() && !bAnyFitted && Tuning().m_fMultiTargetCantFitAbort != 0.0f)
            return;
    }
}

bool CameraManager::TryRunnerTargets(CameraFraming& kFraming, const TargetList& kTargets)
{
    const Vec2 kBorder(Tuning().m_fMultiTargetScreenBorderX, Tuning().m_fMultiTargetScreenBorderY);
    const int iBefore = kFraming.GetAddedCount();
    for (const TargetEntry& kTarget : kTargets)
    {
        // A target with an object is read at its present position, so targets kept between
        // evaluations are followed as they move. The stored position serves those without one.
        const Vec3 kPosition = kTarget.pkObject ? kTarget.pkObject->GetTranslate() : kTarget.kPosition;
        if (!kFraming.TryAdd(kPosition, kBorder))
            continue;
        // This appends to the kept list while looping, so callers must pass a different list;
        // passing the kept list itself would invalidate the iteration.
        m_kRunnerView.kKeptTargets.push_back(kTarget);
        Field().ShowDebugPillar(kFraming.GetAddedCount(), kPosition);
    }
    return kFraming.GetAddedCount() > iBefore;
}

void CameraManager::SteerTargets(const CameraPose& kWanted, std::optional<float> fLimitedToStep)
{
    // The setting is per second, so times the step it is the largest change of velocity in this
    // frame. Without a step the limit is infinite and the target lands on the wanted pose at once.
    const auto GetLimit = [&](float fPerSecond)
    { return fLimitedToStep ? fPerSecond * *fLimitedToStep : INFINITY; };
    Steer(m_kTarget.kLocation, m_kTargetVelocity.kLocation, kWanted.kLocation,
          GetLimit(Tuning().m_fMultiTargetLocAccelMax));
    Steer(m_kTarget.kViewpoint, m_kTargetVelocity.kViewpoint, kWanted.kViewpoint,
          GetLimit(Tuning().m_fMultiTargetViewAccelMax));
}

// Where the base view is aimed on each frame, the fading velocity lets the target drift back to it
// instead of jumping when the last extra target is lost. The damping is per call: at 0.95 about
// half is left after 14 frames, at 0.75 about a quarter after five.
void CameraManager::Coast(float fDamping)
{
    m_kTargetVelocity.kLocation *= fDamping;
    m_kTargetVelocity.kViewpoint *= fDamping;
    m_kTarget.kLocation += m_kTargetVelocity.kLocation;
    m_kTarget.kViewpoint += m_kTargetVelocity.kViewpoint;
}
