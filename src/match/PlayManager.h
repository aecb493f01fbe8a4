// Runs one play, from the line-up until the ball is dead and the celebration is over. Characters and the
// ball report what happens; the play manager decides what it means and hands the result to the match.
#pragma once

#include "core/framework/Types.h"
#include "match/PlayState.h"
#include "match/TeamSide.h"
#include "world/field/FieldCoord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The hints that a side can be given during a play.
enum HelpSituation : int
{
    HELP_NONE,
    HELP_START_KICK_METER,
    HELP_FINISH_KICK,
    HELP_FETCH_KICK,
    HELP_RUN_WITH_BALL,
    HELP_CHASE_CARRIER,
    HELP_DODGE,
    HELP_TACKLE,
    HELP_GET_READY,
    HELP_HIKE,
    HELP_THROW,
    HELP_DEFEND,
    HELP_AFTER_FUMBLE,
    HELP_AFTER_FUMBLE_AGAIN,
    HELP_AFTER_INCOMPLETE,
    HELP_AFTER_INCOMPLETE_AGAIN,
    HELP_OPPONENTS_TURN,
    NUM_HELP_SITUATIONS
};

/// One hint, ready for the screen.
struct HelpMessage
{
    static constexpr int NUM_LINES = 5;

    /// The quarterback's name, then the wrapped text; unused lines are empty.
    std::array<std::string, NUM_LINES> akLines;
    /// The help icons to show beside it.
    std::vector<int> kIcons;
};

class PlayManager
{
public:
    /// The play's state machine, created on first use.
    static PlayManager* GetInstance();
    static bool Exists();
    /// Deletes it when the match ends.
    static void DestroyInstance();

    /// The state of that exact name, or PlayState::Unknown.
    static PlayState GetPlayStateFromString(std::string_view kName);
    static const char* GetPlayStateName(PlayState eState);
    /// Lowers a timer, but not below 0.
    static void CountDownTimer(float& fTimer, float fStep);

    /// Ready for the next play.
    void Reset();
    void Update(float fTime, float fStep);
    /// Turns the events reported since the last frame into a state request.
    void LatchEvents();

    PlayState GetState() const { return m_eState; }
    PlayState GetPreviousState() const { return m_ePreviousState; }
    PlayState GetRequestedState() const { return m_eRequestedState; }
    /// True during the frame in which the current state was entered.
    bool HasStateChanged() const { return m_bStateChanged; }
    /// Asks for a state at the next update. A pending TD is never replaced, a pending OutOfBounds only by
    /// TD, and the cadence waits for the treat and special-ball screen.
    void RequestState(PlayState eState);
    /// The ball is passed, pitched or being handed off.
    bool IsBallInTransfer() const;

    /// Reports EndOfPlayFlag events; ignored once the play's outcome is decided.
    void SetEndOfPlayFlags(std::uint32_t uiBits);
    std::uint32_t GetEndOfPlayFlags() const { return m_uiEndOfPlayFlags; }
    /// Reports PlayEventFlag events.
    void SetBallEvents(std::uint32_t uiBits) { m_uiBallEvents |= uiBits; }
    std::uint32_t GetBallEvents() const { return m_uiBallEvents; }
    /// Cuts the play or its celebration short.
    void SetPlayDead();
    /// Hands the play over without the usual pause.
    void EndNow() { m_bEndNow = true; }
    /// Adds the play's yards to the match statistics.
    void RecordYardage() const;

    /// The play clock: game seconds since the snap.
    float GetPlayDuration() const { return m_fPlayDuration; }
    /// Seconds that a receiver or defender has carried the ball.
    float GetPossessionTime() const { return m_fPossessionTime; }
    /// Where the receiving side took the last kick-off that it gathered.
    void SetReturnSpot(const FieldCoord& kSpot) { m_kReturnSpot = kSpot; }
    const std::optional<FieldCoord>& GetReturnSpot() const { return m_kReturnSpot; }

    /// A controller holds the buttons that skip a celebration.
    void SetSkipRequest(int iController, bool bPressed) { m_abSkipRequests.at(iController) = bPressed; }
    /// Skips whatever celebration the play still comes to, as the buttons would.
    void SkipCelebration() { m_bSkip = true; }
    /// Set at every play selection, cleared by the kicker when his meter starts.
    void SetKickMeterNotStarted(bool bNotStarted) { m_bKickMeterNotStarted = bNotStarted; }

    /// The hint that a side should see now. Each is shown once a match.
    HelpSituation GetHelpSituation(TeamSide eSide);
    static int GetHelpMessageCount(HelpSituation eSit);
    /// The last message of a hint that the side has seen.
    int GetHelpProgress(TeamSide eSide, HelpSituation eSit) const { return m_aaiHelpProgress[eSit][eSide]; }
    /// One message of a hint, which then counts as seen by that side.
    HelpMessage GetHelpMessage(TeamSide eSide, HelpSituation eSit, int iMessageIndex);

private:
    // Deciding (PlayManager.cpp).
    static bool IsTransfer(PlayState eState);
    void LatchBallEvents();
    /// False when the events came to nothing, and the play goes on.
    bool DecideEndOfPlay();
    bool DecideCarrierDown();
    void TakeRequestedState();

    // Entering a state (PlayManagerStates.cpp).
    void EnterState(float fTime);
    void EnterSnap(float fTime);
    void EnterReceiverPossession();
    void EnterIncomplete();
    void EnterFumble(float fTime);
    Vec3 FindDeadBallPoint() const;
    void EnterCarrierDown(float fTime);
    void PraiseFirstDown();
    void EnterTouchdown(float fTime);
    void EnterSafety(float fTime);
    void EnterKickGood(float fTime);
    void EnterKickMissed(float fTime);
    void EnterDowned(float fTime);

    // Handing the result over (PlayManagerHandOver.cpp).
    bool IsKickOutOfPlay() const;
    bool DoesPossessionChange(TeamSide eSideWithBall) const;
    TeamSide GetSideWithDeadBall() const;
    void UpdateDeadBall(float fTime);
    void UpdateScoringPause(float fTime);
    void AwardPoints(TeamSide eSide) const;
    bool IsSkipRequested() const;
    bool IsTouchdownBeforeTry() const;
    bool IsCelebrationOver(float fElapsed) const;
    void PromptTry(TeamSide eSide);
    void HandOverScore(TeamSide eSide);
    void ChangePossession();

    // Hints (PlayManagerHelp.cpp).
    HelpSituation ChooseHelpSituation(TeamSide eSide);
    /// The offense's hint once the ball is dead.
    HelpSituation ChooseAfterPlayHelp(TeamSide eSide);

    PlayState m_ePreviousState = PlayState::NullState;
    PlayState m_eState = PlayState::NullState;
    PlayState m_eRequestedState = PlayState::OnTheLine;
    bool m_bStateChanged = true;

    float m_fPossessionTime = 0.0f;
    float m_fPlayDuration = 0.0f;
    /// Game times of the snap, of the dead ball and of the score, once they have happened.
    std::optional<float> m_kSnapTime;
    std::optional<float> m_kPlayDeadTime;
    std::optional<float> m_kScoreTime;
    bool m_bEndNow = false;
    bool m_bFumblePause = false;
    std::optional<FieldCoord> m_kReturnSpot;

    std::uint32_t m_uiPlayResult = 0;
    std::uint32_t m_uiEndOfPlayFlags = 0;
    std::uint32_t m_uiBallEvents = 0;
    bool m_bCompletedPass = false;
    bool m_bIncomplete = false;
    bool m_bTryPrompted = false;
    int m_iFirstDownsPraised = 0;
    std::array<bool, 4> m_abSkipRequests{};
    bool m_bSkip = false;

    bool m_bKickMeterNotStarted = false;
    /// The last message seen of each hint, or its message count once the side is done with it.
    std::array<std::array<int, NUM_SIDES>, NUM_HELP_SITUATIONS> m_aaiHelpProgress{};
    std::array<HelpSituation, NUM_SIDES> m_aeLastHelp{};
};
