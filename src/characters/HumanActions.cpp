// What the quarterback does when his animation reaches a text key: the pass, the kick and the fumble.
#include "characters/Human.h"

#include "InGameUI/UIManager.h"
#include "InGameUI/hud/HUD.h"
#include "InGameUI/screens/UIARFBonusScreen.h"
#include "behaviors/BehaviorMessages.h"
#include "behaviors/DynamicBehavior.h"
#include "characters/CharacterTuning.h"
#include "characters/Dog.h"
#include "core/app/PCVarnelApp.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "match/FootballPlay.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/Practice.h"
#include "match/TeamManager.h"
#include "world/Football.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/effects/EffectManager.h"
#include "world/effects/EffectMessageData.h"
#include "world/field/FieldManager.h"

#include <algorithm>

namespace
{
// A launch angle and speed, from which ComputeThrowRanges works out one range and one horizontal
// speed.
struct ThrowStyle
{
    float fDegrees;
    float fSpeed;
};
// The order matters: ComputeThrowRanges fills akRows in this order, so an entry's position here is
// also its row index there.
constexpr ThrowStyle THROW_STYLES[ThrowTable::LAST_TYPE] = {
    {9.0f, 1541.0f}, {8.0f, 2300.0f}, {22.0f, 2300.0f}, {45.0f, 2300.0f}};

/// A dog that runs no route is led by this long.
constexpr float FREE_LEAD_SECONDS = 1.0f;
constexpr int FREE_LEAD_THROW_TYPE = 2;
/// Where the ball goes when nobody has barked, in the quarterback's frame.
constexpr Vec3 THROW_AWAY{-1000.0f, 20.0f, 2000.0f};
constexpr float THROW_AWAY_SECONDS = 2.0f;

constexpr float TREAT_TOSS_SECONDS = 1.0f;
constexpr float STEEP_TREAT_TOSS_SECONDS = 2.0f;
// Height difference between quarterback and dog, up or down; only more than this takes the longer
// toss.
constexpr float STEEP_TOSS_HEIGHT = 200.0f;

constexpr float PLACE_KICK_SECONDS = 3.5f;
constexpr float PLACE_KICK_CARRY = 650.0f; ///< Beyond the posts, or short of them.
constexpr float LONG_KICK_SECONDS = 4.0f;

// Kickoffs and punts, in yards.
constexpr float PUNT_LENGTH = 40.0f;
// Sideways shift for a play named Left or Right: from the middle of the field it reaches halfway
// to the sideline.
constexpr float AIMED_SIDE_OFFSET = FIELD_WIDTH / 4.0f;
// Sideways yards for a meter accuracy of 1. On a Right punt not played south, a full hook adds up
// to a half, a quarter and a quarter of the width plus 10, so FIELD_WIDTH + 10, and the clamp in
// AimDownfield brings it back to one yard out.
constexpr float HOOK_PER_ACCURACY = AIMED_SIDE_OFFSET + 10.0f;
constexpr float LATERAL_SCATTER = 2.5f;
constexpr float DEPTH_SCATTER = 2.0f;
constexpr float MAX_OUT_OF_BOUNDS = 1.0f;
constexpr float NO_LAND_STEP = 2.0f;

constexpr float TURNOVER_ANNOUNCE_DELAY = 2.5f;
constexpr float TURNOVER_ANNOUNCE_SECONDS = 5.5f;

Ball& GetBall()
{
    return *WorldManager::GetInstance()->GetFootball();
}

const FieldManager& GetField()
{
    return *WorldManager::GetInstance()->GetFieldManager();
}

float RandomSigned()
{
    // Maps a unit roll onto -1 to 1; 0.25 becomes -0.5.
    return 2.0f * engine::RandomUnit() - 1.0f;
}

void PostSound(const char* pcEvent)
{
    SoundManager::GetInstance().PostEvent(pcEvent);
}

bool IsNoLandSpot(const FieldCoord& kSpot)
{
    return GetField().IsOverNoLandArea(GetField().FieldToWorld(kSpot));
}

/// Steps sideways to the first spot on which a ball may land; false when that leaves the field.
bool StepClear(FieldCoord& kSpot, float fStep)
{
    // The landing test comes before the bounds test, so a clear spot ends the search wherever it
    // lies, and only a blocked one beyond a sideline gives up. The sign of the step sets the
    // direction, and the caller's spot is moved in place.
    for (; IsNoLandSpot(kSpot); kSpot.fLateral += fStep)
    {
        if (kSpot.fLateral < 0.0f || kSpot.fLateral > FIELD_WIDTH)
            return false;
    }
    return true;
}

/// Moves a kick off roofs and ponds, toward the middle if it can, and well clear of their edge.
FieldCoord FindLandingSpot(const FieldCoord& kAim)
{
    if (!IsNoLandSpot(kAim))
        return kAim;
    const float fInward = kAim.fLateral < FIELD_WIDTH / 2.0f ? NO_LAND_STEP : -NO_LAND_STEP;
    // The way toward the middle goes first; the way outward is tried only when that one fails.
    for (const float fStep : {fInward, -fInward})
    {
        FieldCoord kSpot{kAim.fLateral + fStep, kAim.fLongitudinal};
        if (!StepClear(kSpot, fStep))
            continue;
        // Two more steps keep the ball off the very edge, and the new spot is tested again because
        // the margin may reach another blocked area. An aim at 10 in the lower half, blocked
        // through 14, tries 12, 14 and 16, then moves on to 20.
        kSpot.fLateral += 2.0f * fStep;
        if (StepClear(kSpot, fStep))
            return kSpot;
    }
    // Blocked both ways, so the kick keeps its original aim.
    return kAim;
}
} // namespace

ThrowTable Human::ComputeThrowRanges(float fGravity)
{
    ThrowTable kTable;
    std::ranges::transform(THROW_STYLES, kTable.akRows.begin(),
                           [fGravity](const ThrowStyle& kStyle)
                           {
                               const float fAngle = engine::ToRadians(kStyle.fDegrees);
                               const float fHorizontal = kStyle.fSpeed * std::cos(fAngle);
                               // Time up and back down to the launch height, so gravity must not
                               // be zero. At 45 degrees, speed 2300 and gravity 1000, the ball
                               // flies for about 3.25 seconds at 1626 over the ground and carries
                               // about 5290.
                               const float fAirTime = 2.0f * kStyle.fSpeed * std::sin(fAngle) / fGravity;
                               return ThrowTable::Row{fAirTime * fHorizontal, fHorizontal};
                           });
    return kTable;
}

bool Human::PreUpdateMsgHandling()
{
    // The quarterback's own reactions run first; the base class then does its handling and
    // supplies the result.
    for (const Message& kMessage : GetInbox())
        HandleActionMessage(kMessage);
    return Character::PreUpdateMsgHandling();
}

void Human::HandleActionMessage(const Message& kMessage)
{
    // Mind the names: "pitch" is a full pass through ThrowBall, while "drop_ball" and "fumble" go
    // through PitchBall, which does nothing unless he carries the ball. A name that matches no
    // branch is left to the base class.
    const std::string_view kName = kMessage.m_kName;
    const PlayState eState = PlayManager::GetInstance()->GetState();
    if (kName == "release" || kName == "pitch")
        ThrowBall();
    else if (kName == "kick" || kName == "punt")
    {
        // A kick played again once the ball is away (the kicker knocked down and up again) must not kick
        // the ball a second time from wherever it lies.
        if (eState < PlayState::BallPassed)
            KickBall(kName == "punt");
    }
    else if (kName == "prethrow" || kName == "prekick")
        BeginThrow(kName == "prekick");
    else if (kName == "contact_ball")
        GetBall().SetQuarterbackContact();
    else if (kName == "fumble")
        Fumble();
    else if (kName == "drop_ball")
        PitchBall(false, 0.0f);
    else if (kName == "prop_on" || kName == "prop_off")
        ShowPropPartsFor(kMessage, kName == "prop_on");
    else if (kName == "kickaccuracy")
        StoreKickAim(kMessage);
    else if (kName == "QBKnockback" && eState != PlayState::TD && eState != PlayState::FGSuccess)
        PostSound("Play_Fumble");
}

void Human::StoreKickAim(const Message& kMessage)
{
    // These values serve the getters only; KickBall reads the HUD's meter itself. A message
    // without its data is reported and leaves the earlier values in place.
    if (const auto* pkAim = kMessage.GetData<KickMessageData>())
        m_kKickAim = {.fAccuracy = pkAim->m_fAccuracy, .fPower = pkAim->m_fPower};
    else
        QM_REPORT("ScoreManager message w/o IntMessageData");
}

void Human::ShowPropPartsFor(const Message& kMessage, bool bShow) const
{
    if (m_kPropParts.empty())
        QM_REPORT("'%s' received with no prop parts define\n", kMessage.m_kName.data());
    ShowPropParts(bShow);
}

// From here on a hit is no sack: its knockback waits until the ball is away.
void Human::BeginThrow(bool bKick)
{
    WorldManager& kWorld = *WorldManager::GetInstance();
    // A kick tells the carrier here, while he can still be looked up; the next statement clears
    // him.
    if (Character* pkCarrier = kWorld.GetBallCarrier(); pkCarrier && bKick)
        pkCarrier->OnAttachmentsChanged();
    kWorld.SetBallCarrier(nullptr);
    // Stays set until FinishThrow, which also releases any behavior held back meanwhile.
    m_bThrowStarted = true;
}

void Human::GiveUpBall()
{
    WorldManager& kWorld = *WorldManager::GetInstance();
    // The carrier must be fetched and told before he is cleared, since afterwards there is nobody
    // to look up.
    if (Character* pkCarrier = kWorld.GetBallCarrier())
        pkCarrier->OnAttachmentsChanged();
    kWorld.SetBallCarrier(nullptr);

    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    // On a kickoff or an ordinary kick play the ball belongs to the other side as soon as it is
    // given up. A conversion try is a kick play too, but there the side stays as it was.
    if (kMatch.IsKickoffPending() || (kMatch.IsKickPlay() && !kMatch.IsConversionTry()))
        kWorld.SetSideWithBall(OtherSide(kMatch.GetOffenseSide()));
}

void Human::FinishThrow()
{
    PlayManager::GetInstance()->RequestState(PlayState::BallPassed);
    // Cleared before the held-back behavior is pushed, so that behavior starts with no throw in
    // progress.
    m_bThrowStarted = false;
    // The exchange empties the slot, so a held-back behavior is pushed once and not again after
    // the next throw.
    if (m_spHeldBackBehavior)
        GetInterruptStack().PushBehavior(std::exchange(m_spHeldBackBehavior, nullptr));
}

void Human::ThrowBall()
{
    Ball& kBall = GetBall();
    const BallWearTuning::Damage& kWear = GetActiveCharacterTuning().kBallsandLaunchers.kQBThrow;
    // The delta is negative: each throw takes a rolled amount off the ball's special time.
    kBall.AddSpecialTimeDelta(-Ball::RollDamage(kWear.fMinDmg, kWear.fMaxDmg));

    // The fallback when there is no target: an offset from the quarterback, turned with him, not a
    // point in the world. It leaves bAccurate false, so the ball gets no carrier.
    Vec3 kThrow = GetRotation() * THROW_AWAY;
    float fFlightTime = THROW_AWAY_SECONDS;
    bool bAccurate = false;
    if (m_pkTargetReceiver)
    {
        const PassSolution kPass = LeadReceiver(*m_pkTargetReceiver);
        m_pkTargetReceiver->ExpectPass();
        m_pkTargetReceiver->SetCatchPoint(kPass.kTarget);
        // Read back from the dog because the pass solution holds only x and z, while the throw
        // needs a full vector.
        kThrow = m_pkTargetReceiver->GetCatchPoint() - GetPosition();
        fFlightTime = kPass.fFlightTime;
        // Under perfect throws ScatterThrow is not called at all, so neither its turn nor its cap
        // on long throws applies.
        bAccurate = Practice::GetInstance()->GetRules().bPerfectThrows || ScatterThrow(kThrow);
    }

    kBall.Throw(GetPosition() + kThrow, fFlightTime, true, false);
    // An accurate pass is tied to its receiver at once; a wide one, or one thrown away, belongs to
    // nobody.
    kBall.SetCarrier(bAccurate ? m_pkTargetReceiver : nullptr);
    // After "prethrow" BeginThrow has already cleared the carrier, so GiveUpBall finds nobody to
    // tell and he must be told here.
    if (!IsBallCarrier())
        OnAttachmentsChanged(); // else giving up the ball does it
    GiveUpBall();
    FinishThrow();
    PostSound("Play_Pass");
}

PassSolution Human::LeadReceiver(Dog& kReceiver) const
{
    // A negative route index means that the dog runs no route, so there is no path to predict and
    // the straight lead below is used.
    if (kReceiver.m_kRoute.iIndex >= 0)
        return kReceiver.PredictReceiverPath(GetPosition(), ComputeThrowRanges(GetBall().GetGravity()),
                                             kReceiver.GetThrowType());
    // The lead time is also the flight time, so dog and ball meet if he keeps his velocity: at 600
    // units a second the ball is aimed 600 units ahead of him.
    const Vec3 kAhead = kReceiver.GetPosition() + kReceiver.GetVelocity() * FREE_LEAD_SECONDS;
    return {{kAhead.x, kAhead.z}, FREE_LEAD_SECONDS, FREE_LEAD_THROW_TYPE};
}

// Turns the throw by the quarterback's error at that range; true when it counts as accurate.
bool Human::ScatterThrow(Vec3& kThrow) const
{
    const auto& [kShort, kMedium, kLong] = GetActiveCharacterTuning().kThrow;
    const float fLength = engine::Length(kThrow);
    // The long band also takes everything beyond the medium range, so each length finds a band.
    const ThrowTuning& kBand = fLength < kShort.fMaxRange    ? kShort
                               : fLength < kMedium.fMaxRange ? kMedium
                                                             : kLong;
    // Only the long band shortens a throw: with a maximum of 4500, one of 6000 is scaled by 0.75.
    // The addresses can be compared because kBand refers to one of the three bands itself.
    if (&kBand == &kLong && fLength > kLong.fMaxDist)
        kThrow *= kLong.fMaxDist / fLength;

    const bool bAccurate = kBand.fChanceToThrowAccurate > engine::RandomUnit();
    const float fRoll = RandomSigned();
    // With an accurate arc of 4 and a maximum arc of 20, an accurate throw turns by at most 2
    // degrees either way. An inaccurate one turns by 4 to 12: a roll of 0.5 gives 4 here and 8
    // after the arc is added. A roll of exactly 0 counts as negative and gives -4, so an
    // inaccurate throw still misses.
    const float fWide = fRoll * (kBand.fInaccurateThrowMaxArc - kBand.fAccurateThrowArc) / 2.0f;
    const float fDegrees = bAccurate      ? fRoll * kBand.fAccurateThrowArc / 2.0f
                           : fWide > 0.0f ? fWide + kBand.fAccurateThrowArc
                                          : fWide - kBand.fAccurateThrowArc;
    // Turning about the vertical axis keeps the throw's length and height.
    kThrow = engine::RotationY(engine::ToRadians(fDegrees)) * kThrow;
    return bAccurate;
}

void Human::KickBall(bool bPunt)
{
    Ball& kBall = GetBall();
    const bool bTry = GameStateManager::GetInstance()->IsConversionTry();
    // A punt is marked as one even on a conversion try; the aim below depends on the try alone.
    kBall.SetFlightKind(bPunt ? Ball::FLIGHT_PUNT : bTry ? Ball::FLIGHT_PLACE_KICK : Ball::FLIGHT_KICK);

    const KickMeter& kMeter = HUD::GetInstance()->GetKickMeter();
    if (bTry)
    {
        kBall.MarkKicked(GetPlayDirection());
        kBall.Throw(AimAtGoal(kMeter), PLACE_KICK_SECONDS, true, false);
    }
    else
    {
        // AimDownfield does more than aim: it also makes the returner the target receiver and
        // tells him where to catch.
        kBall.Throw(AimDownfield(kMeter, bPunt), LONG_KICK_SECONDS, true, false);
    }

    if (WorldManager::GetInstance()->GetBallCarrier())
        GiveUpBall();
    FinishThrow();
    PostSound("Play_Kick_Ball");
    PostSound("Play_Kick_Off");
}

Vec3 Human::AimAtGoal(const KickMeter& kMeter) const
{
    // The posts are those at the end that he plays toward.
    const GoalPostData& kPosts = GetField().GetGoalPosts(GetPlayDirection() == DIRECTION_NORTH);
    const Vec3 kMiddle = (kPosts.leftUpright + kPosts.rightUpright) / 2.0f;
    const Vec3 kOnward = engine::Normalize(kMiddle - GetBall().GetWorldPosition());

    // Accuracy shifts the target by a share of the gap between the posts: 0 keeps the middle, and
    // 0.5 moves it as far as the left upright stands from the middle. Power counts only by its
    // sign, and zero carries beyond the posts.
    Vec3 kTarget = kMiddle + (kPosts.leftUpright - kPosts.rightUpright) * kMeter.GetKickAccuracy() +
                   kOnward * (kMeter.GetKickPower() >= 0.0f ? PLACE_KICK_CARRY : -PLACE_KICK_CARRY);
    // Set last, because the direction from the ball to the posts has a vertical part that would
    // shift the height.
    kTarget.y = kPosts.rightUpright.y;
    return kTarget;
}

Vec3 Human::AimDownfield(const KickMeter& kMeter, bool bPunt)
{
    // The kick goes to the first in the defense's lineup, who must be a dog: the lines below use
    // him directly.
    m_pkTargetReceiver =
        dynamic_cast<Dog*>(WorldManager::GetInstance()->GetDefenseTeam()->GetLineup().front());
    // Mirrors the offsets for a team that plays south, so Right stays the kicker's right and
    // deeper stays farther from him.
    const float fSign = GetPlayDirection() == DIRECTION_SOUTH ? -1.0f : 1.0f;
    // A punt starts from the middle of the field, 40 yards ahead of the kicker; a kickoff starts
    // from where the returner stands.
    FieldCoord kSpot{FIELD_WIDTH / 2.0f, m_kFieldPosition.fLongitudinal + fSign * PUNT_LENGTH};
    if (!bPunt)
        kSpot = m_pkTargetReceiver->m_kFieldPosition;

    const FootballPlay& kPlay = *GetTeam()->GetChosenPlay();
    const float fAim = kPlay.NameContains("Right") ? 1.0f : kPlay.NameContains("Left") ? -1.0f : 0.0f;
    // One roll scatters the kick both across the field and along it.
    const float fRoll = engine::RandomUnit();
    kSpot.fLateral += fSign * (fAim * AIMED_SIDE_OFFSET + kMeter.GetKickAccuracy() * HOOK_PER_ACCURACY +
                               fRoll * LATERAL_SCATTER);
    // Done before the landing search, so a kick can go out of bounds by a yard at most when that
    // search begins.
    kSpot.fLateral = std::clamp(kSpot.fLateral, -MAX_OUT_OF_BOUNDS, FIELD_WIDTH + MAX_OUT_OF_BOUNDS);

    const KickTuning& kKicks = GetActiveCharacterTuning().kKick;
    const KickTuning::Depths& kDepths = bPunt ? kKicks.kPuntDepths : kKicks.kKickDepths;
    const float fPower = kMeter.GetKickPower();
    const float fScatter = fRoll * DEPTH_SCATTER;
    // Good power adds depth and weak power takes it away. With a roll of 0.5 the scatter is 1
    // yard: power 0.5 and 20 yards behind give 0.5 * 21 = 10.5 deeper, while power -0.5 and 16
    // yards in front give -8 - 1, so 9 shorter.
    kSpot.fLongitudinal += fSign * (fPower > 0.0f ? fPower * (fScatter + kDepths.fDistBehind)
                                                  : fPower * kDepths.fDistInFront - fScatter);

    Vec3 kTarget = GetField().FieldToWorld(FindLandingSpot(kSpot));
    // Where no landing height is found, the kicker's own height stands in.
    kTarget.y = FindLandingHeight(kTarget).value_or(GetPosition().y);
    // The returner gets the final spot, after scatter and the landing search, so he and the ball
    // head for the same point.
    m_pkTargetReceiver->SetCatchPoint({kTarget.x, kTarget.z});
    m_pkTargetReceiver->ExpectPass();
    return kTarget;
}

void Human::PitchBall(bool bSideways, float fFlightTime)
{
    if (!IsBallCarrier())
        return;

    GetBall().Throw(GetDropPoint(bSideways, !HasOverride(OVERRIDE_KNOCKED_BACK)), fFlightTime, false, false);
    GiveUpBall();
    // Must follow GiveUpBall: while he is the carrier, DetachLauncher would hang the ball back in
    // his hand.
    DetachLauncher();
    // The ball is dead where he stands, so he still counts as its carrier.
    WorldManager::GetInstance()->SetBallCarrier(this);
}

void Human::Fumble()
{
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    PitchBall(true, 0.0f);
    PlayManager::GetInstance()->SetEndOfPlayFlags(EOP_FUMBLE);
    PostSound("Play_Drop_Ball_Music");
    StartEffect(kMatch.IsConversionTry() ? "ConversionFailed" : "Oops", "fumble");

    // Whatever was announcing his run is over.
    auto pkStop = std::make_unique<EffectMessageData>();
    pkStop->m_kInstanceName = "QBRun";
    MessageDispatcher::PostMessage("Stop Effect", EffectManager::GetInstance(), std::move(pkStop));
    IGUI::UIManager& kScreens = *IGUI::UIManager::GetInstance();
    if (kScreens.IsScreenShown(IGUI::SCREEN_ARF_BONUS) &&
        kScreens.GetScreen<IGUI::UIARFBonusScreen>()->GetKind() ==
            IGUI::UIARFBonusScreen::Kind::FUMBLE_WARNING)
        kScreens.HideScreen(IGUI::SCREEN_ARF_BONUS);
    CameraManager::GetInstance()->SetArcDelay(0.0f);
    // Turning runner can hold the world for a moment; a fumble in that moment must let it go
    // again.
    PCVarnelApp::GetInstance()->SetWorldHold(false);

    // A fumble on the last down costs possession, which is announced once the fumble effect has
    // had a moment.
    if (kMatch.GetDown() >= GameStateManager::LAST_DOWN)
        kMatch.AnnouncePossession(TURNOVER_ANNOUNCE_DELAY, TURNOVER_ANNOUNCE_SECONDS, false);
}

void Human::TossTreat()
{
    const TeamManager& kTeam = *GetTeam();
    const Character* pkDog = kTeam.GetTreatTarget();
    if (!pkDog || kTeam.GetSelectedTreat() == TREAT_NONE)
        return;

    // Height counts in both directions: a dog 250 above or below gets two seconds of flight, one
    // at exactly 200 gets one.
    const bool bSteep = std::abs(pkDog->GetPosition().y - GetPosition().y) > STEEP_TOSS_HEIGHT;
    kTeam.GetTreatBall()->Throw(pkDog->GetPosition(), bSteep ? STEEP_TREAT_TOSS_SECONDS : TREAT_TOSS_SECONDS,
                                true, false);
    OnAttachmentsChanged();
    PostSound("Play_Treat_Toss");
}
