// From the line-up until the throw: behind the quarterback, drawn back far enough to show his receivers.
#include "world/camera/CameraManager.h"

#include "characters/Dog.h"
#include "characters/Human.h"
#include "core/config/GameplayConfiguration.h"
#include "match/FootballPlay.h"
#include "match/Practice.h"
#include "world/camera/CameraFraming.h"
#include "world/camera/CameraViews.h"

#include <cfloat>

using namespace CameraViews;

namespace
{
constexpr float FAR_LOOK_YARDS = 6.0f; // further downfield, to show the posts or a lesson's line
constexpr float LONE_QUARTERBACK_DAMPING = 0.75f;

bool IsLessonHoldingCamera()
{
    return Practice::GetInstance()->GetRules().bCameraHold;
}

// Relies on the positions from RB to WR2 being consecutive in the enumeration; QB is tested
// separately.
bool IsBackOrReceiver(int iPosition)
{
    return iPosition == PlayerPosition::QB ||
           (iPosition >= PlayerPosition::RB && iPosition <= PlayerPosition::WR2);
}

/// Where the users' dogs are, or else away from most of the receivers: +1 along kSide, -1 against it.
float ChooseSide(const TeamManager& kOffense, const Character& kQuarterback, const Vec3& kSide)
{
    int iUserBalance = 0;
    int iReceiverBalance = 0;
    int iNearestUserSide = 0;
    float fNearest = FLT_MAX;
    for (int iPosition = PlayerPosition::C; iPosition <= PlayerPosition::WR2; ++iPosition)
    {
        const Character* pkDog = kOffense.GetPlayerByPosition(iPosition);
        if (!pkDog)
            continue;
        const Vec3 kOffset = pkDog->GetPosition() - kQuarterback.GetPosition();
        // A dog exactly level with the quarterback, where the dot product is zero, counts as -1.
        const int iSide = glm::dot(kOffset, kSide) > 0.0f ? 1 : -1;
        iReceiverBalance += IsBackOrReceiver(iPosition) ? iSide : 0;
        if (!pkDog->IsUserControlled())
            continue;
        iUserBalance += iSide;
        if (glm::length(kOffset) < fNearest)
        {
            fNearest = glm::length(kOffset);
            iNearestUserSide = iSide;
        }
    }
    // Users outvote receivers, and the nearest user breaks a tie between users. With no users,
    // three receivers on the +1 side and one on the other give a balance of 2, so the lean is -2
    // and the camera goes to the -1 side. A lean of zero also gives -1.
    const int iLean = iUserBalance != 0       ? iUserBalance
                      : iNearestUserSide != 0 ? iNearestUserSide
                                              : -iReceiverBalance;
    return iLean > 0 ? 1.0f : -1.0f;
}

bool IsCloseEnoughToFrame(const Character& kPlayer, const Character& kQuarterback)
{
    const float fYards = glm::distance(kPlayer.GetPosition(), kQuarterback.GetPosition()) / UNITS_PER_YARD;
    // Either radius is enough, so the user radius matters only where it is the larger one.
    return fYards < Tuning().m_fQBMultiTargetAllyDetectDist ||
           (kPlayer.IsUserControlled() && fYards < Tuning().m_fQBMultiTargetUserCharDetectDist);
}
} // namespace

// The order matters: the reset stores the facing and the framed positions, following the user may
// then drop a position, and aiming reads both. Without a quarterback the old targets stand and the
// camera goes on easing toward them.
void CameraManager::UpdatePtrModeQbMode(float fStep)
{
    if (Human* pkQuarterback = FindQuarterback())
    {
        TeamManager& kOffense = *World().GetOffenseTeam();
        Field().SetCameraPick(FieldManager::CAMERA_PICK_POINTER, pkQuarterback->GetPlayDirection());
        if (m_bReset)
            ResetQuarterbackView(*pkQuarterback);
        FollowUserCharacter(kOffense, *pkQuarterback);
        AimBehindQuarterback(fStep, kOffense, *pkQuarterback);
    }
    // Clamped once it is aimed, so that the camera behind the line never stands inside a rise.
    ClampTargetToGround();
    EaseToTargets(fStep);
}

void CameraManager::ResetQuarterbackView(const Character& kQuarterback)
{
    // A speed of 1 covers the whole way in one frame, so a new play cuts to its view. Coming back
    // from the cadence, or in a lesson that holds the camera, the view eases instead.
    const bool bNewPlay = CurrentPlayState() == PlayState::OnTheLine &&
                          PlayManager::GetInstance()->GetPreviousState() != PlayState::Cadence;
    m_fTransitionSpeed = bNewPlay && !IsLessonHoldingCamera() ? 1.0f : Tuning().m_fTD_TransitionSpeedFactor;
    for (int iPosition = 0; iPosition < NUM_POSITIONS; ++iPosition)
        m_kQuarterbackView.abAlwaysFramed[iPosition] = IsBackOrReceiver(iPosition);
    m_kQuarterbackView.pkLastUserCharacter = nullptr;
    // The facing is stored here and not read again until the next reset, so the view does not
    // swing when the quarterback turns. Column 2 of the rotation is his forward axis.
    m_kQuarterbackView.kFacing = kQuarterback.GetRotation()[2];
}

bool CameraManager::IsExtraPointKick(const TeamManager& kOffense)
{
    const FootballPlay* pkPlay = kOffense.GetChosenPlay();
    // Without a chosen play there is no formation to ask, so the view is the ordinary one.
    if (!pkPlay)
        return false;
    // Our plays carry the names that their buttons show ("Nail That Kick!"), so the try's kick and its fakes
    // are known by their line-up and by "Fake" in the name. A fake is filmed as a kick until the snap.
    if (!pkPlay->GetFormation().GetName().starts_with("ExtraPoint"))
        return false;
    return !pkPlay->NameContains("Fake") || CurrentPlayState() < PlayState::SnapMotion;
}

void CameraManager::FollowUserCharacter(TeamManager& kOffense, Human& kQuarterback)
{
    Character* pkUser = kOffense.IsComputerControlled()
                            ? nullptr
                            : kOffense.GetCharacterControlledBy(kOffense.GetFirstController());
    // The exchange stores this frame's user and hands back the last one, so a change of control is
    // seen once. The player given up loses his guaranteed place, but after the snap he can still
    // be framed by distance if he is a back or receiver.
    const Character* pkLast = std::exchange(m_kQuarterbackView.pkLastUserCharacter, pkUser);
    // Only a player in one of the line-up's positions has a place in the framing to give up.
    if (pkLast && pkLast != pkUser && pkLast->GetPlayerPosition() < NUM_POSITIONS)
        m_kQuarterbackView.abAlwaysFramed[pkLast->GetPlayerPosition()] = false;

    // A chosen target receiver comes before the user's own character. The focus may be null, for
    // instance when the computer runs the offense and no receiver is targeted.
    Character* pkFocus = kQuarterback.GetTargetReceiver() ? kQuarterback.GetTargetReceiver() : pkUser;
    if (std::exchange(m_pkFocus, pkFocus) != pkFocus)
        m_fTransitionSpeed = Tuning().m_fTD_TransitionSpeedFactor;
}

void CameraManager::AimBehindQuarterback(float fStep, TeamManager& kOffense, Character& kQuarterback)
{
    const CameraTuningData& kTuning = Tuning();
    const PlayState eState = CurrentPlayState();
    const bool bKick = IsExtraPointKick(kOffense);
    // A kick pivots on the player in the RB position, who kneels as the holder, not on the
    // quarterback.
    const Character* pkPivot = bKick ? kOffense.GetPlayerByPosition(PlayerPosition::RB) : &kQuarterback;
    // A try's kick with nobody at the holder's spot leaves the camera aimed as it was.
    if (!pkPivot)
        return;

    const bool bLessonHold = IsLessonHoldingCamera();
    const bool bLookFar = bKick || bLessonHold;
    // The two additions stack: a kick during a lesson that holds the camera looks 12 yards further
    // than the tuned distance.
    const float fLookYards =
        kTuning.m_fQbDownfieldDist + (bKick ? FAR_LOOK_YARDS : 0.0f) + (bLessonHold ? FAR_LOOK_YARDS : 0.0f);
    const Vec3 kGround = pkPivot->GetPosition();
    m_kTarget.kViewpoint = Raised(kGround + m_kQuarterbackView.kFacing * fLookYards * UNITS_PER_YARD,
                                  kTuning.m_fViewpointHeight);

    const Vec3 kAhead = engine::Normalize(engine::Flatten(m_kTarget.kViewpoint - kGround));
    // The cross product gives a horizontal unit vector to one side: looking along (0, 0, 1) it is
    // (-1, 0, 0). After SnapBall it is zero except for a kick, which removes every sideways offset
    // below, whatever side is chosen.
    Vec3 kSide = bKick || eState <= PlayState::SnapBall ? glm::cross(kAhead, engine::UNIT_Y) : Vec3(0.0f);
    if (bKick)
    {
        // The cross product flips with the look direction. Flipping the sign with the play
        // direction too keeps the camera on the same side of the field, as long as the stored
        // facing follows the play.
        kSide *= kOffense.GetPlayDirection() == DIRECTION_SOUTH ? 1.0f : -1.0f;
        m_kTarget.kLocation = Raised(kGround, kTuning.m_fQbCloseViewPivotYdeltaEPKick) + kSide -
                              kAhead * kTuning.m_fQbCloseDistBehindEPKick;
    }
    else
    {
        // The chosen sign stays in kSide, so the extra offset added further down goes to the same
        // side.
        kSide *= ChooseSide(kOffense, kQuarterback, kSide);
        m_kTarget.kLocation = Raised(kGround, kTuning.m_fQbCloseViewPivotYdelta) +
                              kSide * kTuning.m_fQbCloseDistSide - kAhead * kTuning.m_fQbCloseDistBehind;
    }
    // Framing starts from the targets just set, so it must follow them. It is skipped for the far
    // looks, whose viewpoint would otherwise be pulled toward the players.
    if (!bLookFar)
        FrameAroundQuarterback(fStep, kQuarterback, eState > PlayState::Cadence);

    // Added after the framing, so this offset comes on top of the solved position and is not taken
    // into account by it. From Cadence to SnapToPossesion it is left out, except for a kick.
    if (bKick || eState < PlayState::Cadence || eState > PlayState::SnapToPossesion)
    {
        m_kTarget.kLocation += kSide * kTuning.m_fPreCadenceAddX +
                               engine::UNIT_Y * kTuning.m_fPreCadenceAddY -
                               kAhead * kTuning.m_fPreCadenceAddZ;
    }
    ClampToSidelines(m_kTarget.kLocation);
    // Refilled on each of these frames, so the hold is still full when the play moves past
    // PossessionToPassed.
    if (bKick && eState <= PlayState::PossessionToPassed)
        m_kQuarterbackView.fExtraPointHold = kTuning.m_fExtraQbCameraTime;
}

// The quarterback must be in the picture, while the others are offered in order of position and
// may be refused. An earlier position therefore gets its place before a later one.
void CameraManager::FrameAroundQuarterback(float fStep, Character& kQuarterback, bool bAfterSnap)
{
    const Vec2 kBorder(Tuning().m_fQBMultiTargetScreenBorderX, Tuning().m_fQBMultiTargetScreenBorderY);
    CameraFraming kFraming(*m_spGameCamera, m_kTarget, Tuning().m_fQBMultiTargetHeightAddMax);
    kFraming.Require(kQuarterback.GetPosition(), kBorder);
    kFraming.SetCentre(kQuarterback.GetPosition(), 1.0f);
    Field().ShowDebugPillar(0, kQuarterback.GetPosition());

    const bool bOffenseOnly = Practice::GetInstance()->GetRules().bNoDefense ||
                              World().GetGameplayConfiguration()->IsOffensePlaybookTestMode();
    // The index also reads abAlwaysFramed, so neither limit may exceed that array's 14 entries.
    for (int iPosition = 0; iPosition < (bOffenseOnly ? PLAYERS_ON_FIELD : NUM_POSITIONS); ++iPosition)
    {
        const Character* pkPlayer = World().GetCharacterByPosition(iPosition);
        if (!pkPlayer || pkPlayer == &kQuarterback)
            continue;
        // Up to the cadence everyone in the loop is offered. After it, a player needs a guaranteed
        // place, or must be a back or receiver near enough to the quarterback.
        const bool bWanted = !bAfterSnap || m_kQuarterbackView.abAlwaysFramed[iPosition] ||
                             (IsBackOrReceiver(iPosition) && IsCloseEnoughToFrame(*pkPlayer, kQuarterback));
        if (bWanted && kFraming.TryAdd(pkPlayer->GetPosition(), kBorder))
            Field().ShowDebugPillar(kFraming.GetAddedCount(), pkPlayer->GetPosition());
    }

    if (kFraming.GetAddedCount() == 0)
        return Coast(LONE_QUARTERBACK_DAMPING);
    // A snap lifts the limit on the change, so the targets reach the solved pose in this frame.
    SteerTargets(kFraming.Solve(Tuning().m_fMultiTargetCamHeightGran),
                 m_bSnap ? std::nullopt : std::optional(fStep));
}
