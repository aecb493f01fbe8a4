// What happens as a play enters each of its states: the clock, the announcer, the music and the banners.
#include "InGameUI/screens/UIARFBonusScreen.h"
#include "characters/Dog.h"
#include "characters/Human.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "match/FootballPlay.h"
#include "match/MatchContext.h"
#include "world/Ball.h"

namespace
{
/// Seconds until the other side's ball is announced after a failed fourth down, and how long for.
constexpr float TURNOVER_DELAY = 1.5f;
constexpr float TURNOVER_DURATION = 4.0f;
constexpr float DOWNED_BALL_DELAY = 1.0f;
constexpr float USUAL_DURATION = 0.0f;

constexpr float TRY_FANFARE_DELAY = 0.4f;
constexpr float MISSED_KICK_FAIL_DELAY = 0.1f;
constexpr float MISSED_KICK_GROAN_DELAY = 0.75f;
constexpr float POINTS_DISPLAY_TIME = 7.0f;
constexpr int POINTS_LABEL_SIZE = 30;
constexpr int POINTS_TEXT_SIZE = 50;

/// The announcer gets more excited with each first down of a possession.
constexpr std::array FIRST_DOWN_PRAISE = {"Play_good_job",    "Play_going_strong", "Play_hot_dog",
                                          "Play_romp_n_roll", "Play_furrocios",    "Play_super_dogs"};

/// A person's fake kick shows the kick meter until the snap, so that it gives nothing away.
bool IsFakeKick()
{
    // The offense must have chosen its play by now, as the pointer is used unchecked. A punt
    // counts as fake only if its play name contains "fake" in lower case, while ExtraPointFake is
    // recognized by the formation alone.
    const FootballPlay& kPlay = *TheWorld().GetOffenseTeam()->GetChosenPlay();
    const std::string& kFormation = kPlay.GetFormation().GetName();
    return kFormation == "ExtraPointFake" ||
           (kFormation == "Punt" && kPlay.GetName().find("fake") != std::string::npos);
}

bool IsLastDown()
{
    return TheMatch().GetDown() == GameStateManager::LAST_DOWN;
}

void StartClock()
{
    // A drill that holds the clock stops it here, even if it was already running.
    TheScore().SetClockRunning(!DrillRules().bClockHold);
}

void EnterOnTheLine()
{
    if (!TheWorld().GetOffenseTeam()->IsComputerControlled() && IsFakeKick())
        TheHUD().ShowKickMeter(true);
    if (!TheMatch().IsKickoffPending() && !TheSettings().IsPractice())
        TheScreens().ShowScreen(IGUI::SCREEN_TREATS_AND_BALLS);
    // Undoes the fading that the cadence of the previous play applied.
    TheHUD().SetScoreboardHidden(false);
    TheHUD().SetScoreboardFaded(false);
}

void EnterPossession(const char* pcMusic)
{
    TheSound().PlayMusic(pcMusic);
    // BallPassed leaves the clock alone on a kick play, so it is started when either side takes
    // the ball.
    if (TheMatch().IsKickPlay())
        StartClock();
}

void CallFailedTry(float fDelay)
{
    // The caller picks the delay, because a missed kick and a stopped run or pass are announced at
    // different times.
    StartEffect("ConversionFailed", TheMatch().GetOffenseSide());
    TheSound().PostDelayedEvent("Play_arf_attempt_missed", fDelay);
}

void CallOutOfBounds(bool bFailedLastDown)
{
    TheSound().PostDelayedEvent("Play_out_of_bounds", AnnouncerDelays().m_fEffectDelay);
    StartEffect("Out_of_bounds", GetCarrierSide());
    TheSound().PostEvent("Play_Fail");
    if (bFailedLastDown)
        TheMatch().AnnouncePossession(TURNOVER_DELAY, TURNOVER_DURATION, false);
}

void ShowPoints(int iPoints)
{
    auto* pkScreen = TheScreens().GetScreen<IGUI::UIARFBonusScreen>();
    pkScreen->SetTextSizes(POINTS_LABEL_SIZE, POINTS_LABEL_SIZE, POINTS_TEXT_SIZE);
    // The singular covers everything up to 1, so 1 gives "1 POINT!!!" and 2 gives "2 POINTS!!!".
    pkScreen->SetMessage("", nullptr, engine::Format(iPoints <= 1 ? "%d POINT!!!" : "%d POINTS!!!", iPoints),
                         &ANNOUNCEMENT_COLOR);
    pkScreen->SetDisplayTime(POINTS_DISPLAY_TIME);
    pkScreen->SetKind(IGUI::UIARFBonusScreen::Kind::ARF_BONUS);
    TheScreens().ShowScreen(IGUI::SCREEN_ARF_BONUS);
}

/// A kicked try is worth half the bonus, rounded up.
void CallGoodTry(TeamSide eSide, bool bKicked)
{
    if (TheScore().GetArfBonus() > 0)
    {
        const int iBonus = TheScore().GetArfBonus() + TheScore().TallyPendingArf(false);
        // Adding 1 before the integer division rounds up: a bonus of 5 shows 3 for a kick, and a
        // bonus of 4 shows 2. A touchdown on the try shows the whole bonus, matching the split in
        // AwardPoints.
        ShowPoints(bKicked ? (iBonus + 1) / 2 : iBonus);
        StartEffect("ARFBonus", eSide);
    }
    else
    {
        StartEffect(bKicked ? "ConversionGood1" : "ConversionGood2", eSide);
    }
    TheSound().PostDelayedEvent("Play_arf_bonus", AnnouncerDelays().m_fConversionDelay);
}

/// Where the pass was meant to be caught.
Vec3 GetCatchPoint(const Character& kCarrier)
{
    // The cast gives null for a carrier who is not a dog, and his own position is used instead.
    const auto* pkDog = dynamic_cast<const Dog*>(&kCarrier);
    if (pkDog && pkDog->HasCatchPoint())
        return pkDog->GetCatchPoint();
    // Nobody aimed at him, so he has no catch point: he caught the ball where he stands.
    return kCarrier.GetPosition();
}
} // namespace

void PlayManager::EnterState(float fTime)
{
    switch (m_eState)
    {
    case PlayState::OnTheLine:
        return EnterOnTheLine();
    case PlayState::Cadence:
        return TheHUD().SetScoreboardFaded(true);
    case PlayState::SnapMotion:
    // Both snap states share one entry, so a play that goes through both keeps the time of the
    // later one.
    case PlayState::SnapBall:
        return EnterSnap(fTime);
    case PlayState::BallPassed:
        if (!TheMatch().IsConversionTry() && !TheMatch().IsKickPlay())
            StartClock();
        return;
    case PlayState::ReceiverPossession:
        return EnterReceiverPossession();
    case PlayState::DefenderPossession:
        return EnterPossession("Def_Catch_Ball");
    case PlayState::Incomplete:
        return EnterIncomplete();
    case PlayState::Fumble:
        return EnterFumble(fTime);
    case PlayState::Tackle:
    case PlayState::OutOfBounds:
        return EnterCarrierDown(fTime);
    case PlayState::PlayDead:
        // Starts the pause that UpdateDeadBall measures. An incomplete pass gets its dead time
        // only here, while a fumble has already set one that this replaces.
        m_kPlayDeadTime = fTime;
        return;
    case PlayState::TD:
        return EnterTouchdown(fTime);
    case PlayState::Safety:
        return EnterSafety(fTime);
    case PlayState::FGSuccess:
        return EnterKickGood(fTime);
    case PlayState::FGFail:
        return EnterKickMissed(fTime);
    case PlayState::DownedTouched:
        return EnterDowned(fTime);
    default:
        return;
    }
}

void PlayManager::EnterSnap(float fTime)
{
    if (IsFakeKick())
        TheHUD().ShowKickMeter(false);
    TheScreens().HideScreen(IGUI::SCREEN_TREATS_AND_BALLS);
    m_kSnapTime = fTime;
    // Tries are played off the clock, here as well as in BallPassed.
    if (!TheMatch().IsConversionTry())
        StartClock();
    m_bCompletedPass = false;
}

void PlayManager::EnterReceiverPossession()
{
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    // Three things make a completed pass: there is a carrier, he is not the quarterback, and the
    // catch point lies past the line in the direction of attack. A catch behind the line does not
    // count, however far he then runs.
    if (pkCarrier && pkCarrier != TheWorld().GetOffenseTeam()->GetQuarterback() &&
        TheMatch().IsWorldPointPastLine(GetCatchPoint(*pkCarrier), TheMatch().GetAttackDirection()))
        m_bCompletedPass = true;
    EnterPossession("Catch_Ball");
}

void PlayManager::EnterIncomplete()
{
    RequestState(PlayState::PlayDead);
    // Makes GetSideWithDeadBall give the ball to the offense without looking at the carrier.
    m_bIncomplete = true;
    TheScore().SetClockRunning(false);
    DrillEvents().bIncompletion = true;
    ++DrillEvents().iIncompletions;

    TheSound().StopMusic();
    TheSound().PostEvent("Play_Fail");
    // Both banners run under the name "Incomplete", so StopCelebration can stop either of them by
    // that one name.
    StartEffect(TheMatch().IsConversionTry() ? "ConversionFailed" : "Incomplete", "Incomplete",
                TheMatch().GetOffenseSide());
    TheSound().PostDelayedEvent("Play_pass_incomplete", AnnouncerDelays().m_fEffectDelay);
    if (IsLastDown())
        TheMatch().AnnouncePossession(TURNOVER_DELAY, TURNOVER_DURATION, false);
}

void PlayManager::EnterFumble(float fTime)
{
    TheSound().StopMusic();
    RequestState(PlayState::PlayDead);
    DrillEvents().bFumble = true;
    ++DrillEvents().iFumbles;
    m_kPlayDeadTime = fTime;
    // Only a fumble on the last down, and not one before possession, gets the longer pause in
    // UpdateDeadBall.
    if (IsLastDown() && !TheMatch().IsPrePossessionFumble())
        m_bFumblePause = true;
}

Vec3 PlayManager::FindDeadBallPoint() const
{
    // A loose ball is dead where it went out: left at the old line, a punt out of bounds would gain nothing.
    const Ball& kBall = *TheWorld().GetFootball();
    // A tackled carrier always has the ball. Otherwise a carrier counts only if the previous state
    // was not a transfer, since a ball in the middle of a pass, pitch or hand-off is loose even
    // while a carrier is set.
    const bool bCarried =
        m_eState == PlayState::Tackle || (TheWorld().GetBallCarrier() && !IsTransfer(m_ePreviousState));
    // A loose ball that has no recorded exit point falls back to where it is now.
    return bCarried ? kBall.GetWorldPosition()
                    : kBall.GetOutOfBoundsPoint().value_or(kBall.GetWorldPosition());
}

void PlayManager::EnterCarrierDown(float fTime)
{
    GameStateManager& kMatch = TheMatch();
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    // Must come before the first-down check below, which reads this point back from the match.
    kMatch.SetDeadBallPoint(FindDeadBallPoint());
    m_kPlayDeadTime = fTime;
    TheSound().StopMusic();
    // A loose ball can go out with no carrier, so there may be nobody to growl.
    if (pkCarrier)
        TheSound().PostEvent("Play_Terrier_Growl", pkCarrier->GetSceneRoot());
    if (m_eState == PlayState::OutOfBounds)
        DrillEvents().bOutOfBounds = true;

    const bool bOffensive = pkCarrier && GetCarrierSide() == kMatch.GetOffenseSide();
    const bool bPastLine =
        kMatch.IsPastFirstDownLine(TheField().WorldToFieldCoordCore(kMatch.GetDeadBallPoint()));
    // Says nothing about who has the ball, so the branches below add their own test for an
    // interception.
    const bool bFailedLastDown = IsLastDown() && !bPastLine;
    // The order of these branches matters, as only the first match is announced. The try comes
    // first, so that it never brings first-down praise or a change of possession.
    if (kMatch.IsConversionTry())
    {
        StopEffect("Intercepted");
        HideAnnouncement(IGUI::UIARFBonusScreen::Kind::POSSESSION);
        CallFailedTry(AnnouncerDelays().m_fConversionRunPassDelay);
    }
    else if (bPastLine && bOffensive && !kMatch.IsKickPlay() && IsAnotherPlayComing() &&
             DrillRules().bCountDowns)
    {
        PraiseFirstDown();
    }
    else if (m_eState == PlayState::OutOfBounds)
    {
        // A defender who runs out after an interception gets the out-of-bounds call but no
        // turnover announcement, because bOffensive is false.
        CallOutOfBounds(bFailedLastDown && bOffensive);
    }
    else if ((bFailedLastDown && m_ePreviousState != PlayState::DefenderPossession) || IsKickOutOfPlay())
    {
        kMatch.AnnouncePossession(DOWNED_BALL_DELAY, USUAL_DURATION, false);
    }
    kMatch.PlayDownCall();
}

void PlayManager::PraiseFirstDown()
{
    // The banners are numbered from 1 and the praise from 0, so a count of 0 gives FirstDown1 with
    // Play_good_job.
    StartEffect("FirstDown" + std::to_string(m_iFirstDownsPraised + 1), "FirstDown",
                TheMatch().GetOffenseSide());
    TheSound().PostDelayedEvent(FIRST_DOWN_PRAISE.at(m_iFirstDownsPraised), AnnouncerDelays().m_fEffectDelay);
    // Stops at index 5, the last of the six lines, so the sixth first down and those after it all
    // get FirstDown6 and Play_super_dogs. Without the limit, at() would throw on the seventh.
    m_iFirstDownsPraised = std::min(m_iFirstDownsPraised + 1, static_cast<int>(FIRST_DOWN_PRAISE.size()) - 1);
}

void PlayManager::EnterTouchdown(float fTime)
{
    const TeamSide eSide = GetCarrierSide();
    TheHUD().SetScoreboardFaded(false);
    m_kScoreTime = fTime;
    // Assigned, not combined with other bits, because IsTouchdownBeforeTry compares the result for
    // equality.
    m_uiPlayResult = RESULT_TOUCHDOWN;
    TheWorld().SetTouchdownCharacter(TheWorld().GetTeam(eSide));
    DrillEvents().bTouchdown = true;
    TheField().SetFirstDownOverlayPosition(NO_OVERLAY);

    // One name serves both the music and the "Play_" event. StopCelebration posts the matching
    // "Stop_" events, and IsCelebrationOver waits for the "Touchdown" music.
    const std::string kFanfare = eSide == TheMatch().GetOffenseSide() ? "Touchdown" : "Def_Touchdown";
    TheSound().PlayMusic(kFanfare);
    if (TheMatch().IsConversionTry())
    {
        TheSound().PostDelayedEvent("Play_" + kFanfare, TRY_FANFARE_DELAY);
        CallGoodTry(eSide, false);
    }
    else
    {
        TheSound().PostEvent("Play_" + kFanfare);
        StartEffect("touchdown", eSide);
    }
}

void PlayManager::EnterSafety(float fTime)
{
    // The carrier's side gave up the safety, so the celebrating character comes from the other
    // team.
    TheWorld().SetTouchdownCharacter(TheWorld().GetTeam(OtherSide(GetCarrierSide())));
    TheSound().StopMusic();
    TheHUD().SetScoreboardFaded(false);
    TheSound().PostEvent("Play_Fail");
    m_kScoreTime = fTime;
    m_uiPlayResult = RESULT_SAFETY;
    StartEffect("Safety", OtherSide(TheMatch().GetOffenseSide()));
    TheSound().PostDelayedEvent("Play_safety", AnnouncerDelays().m_fEffectDelay);
}

void PlayManager::EnterKickGood(float fTime)
{
    m_kScoreTime = fTime;
    // Shared with a missed kick; AwardPoints tells the two apart by the state. As it is not
    // RESULT_TOUCHDOWN, no try is prompted and the short celebration applies.
    m_uiPlayResult = RESULT_KICK;
    TheWorld().SetTouchdownCharacter(TheWorld().GetOffenseTeam());
    TheSound().PlayMusic("Touchdown");
    TheSound().PostDelayedEvent("Play_Touchdown", TRY_FANFARE_DELAY);
    if (TheMatch().IsConversionTry())
        CallGoodTry(TheMatch().GetOffenseSide(), true);
    else
        StartEffect("FieldGoalGood", TheMatch().GetOffenseSide());
}

void PlayManager::EnterKickMissed(float fTime)
{
    // A miss also sets the score time, as UpdateScoringPause needs it to time the pause.
    // AwardPoints then returns early for FGFail, so nothing is added.
    m_kScoreTime = fTime;
    m_uiPlayResult = RESULT_KICK;
    TheSound().StopMusic();
    TheSound().PostDelayedEvent("Play_Fail", MISSED_KICK_FAIL_DELAY);
    TheSound().PostDelayedEvent("Play_Fumble", MISSED_KICK_GROAN_DELAY);
    if (TheMatch().IsConversionTry())
        CallFailedTry(AnnouncerDelays().m_fConversionDelay);
}

void PlayManager::EnterDowned(float fTime)
{
    GameStateManager& kMatch = TheMatch();
    const Ball& kBall = *TheWorld().GetFootball();
    FieldCoord kSpot = kBall.GetFieldPosition();
    // If the ball's own field position is out of bounds, the spot is worked out from its world
    // position. A world position of exactly zero is not used, and the first spot then stands.
    if (const Vec3 kWorld = kBall.GetWorldPosition(); !kSpot.IsInBounds() && kWorld != Vec3(0.0f))
        kSpot = TheField().WorldToFieldCoordCore(kWorld);

    // The touchback is judged in the direction of the receivers, who are about to take over, and
    // not in that of the kicking side.
    const PlayDirection eReceiversDirection = kMatch.GetDirectionOf(OtherSide(kMatch.GetOffenseSide()));
    kMatch.SetLineOfScrimmage(GameStateManager::ApplyTouchback(kSpot, eReceiversDirection));
    // Taken from the line that was just set, so a touchback moves the dead-ball point too.
    // Swapping the two calls would use the old line.
    kMatch.SetDeadBallPoint(kMatch.GetLineOfScrimmagePoint());
    m_kPlayDeadTime = fTime;
    TheSound().StopMusic();
    kMatch.AnnouncePossession(DOWNED_BALL_DELAY, USUAL_DURATION, false);
}
