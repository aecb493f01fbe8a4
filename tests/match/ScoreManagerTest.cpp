/*
 * Score messages are posted to the ScoreManager by hand, without a running play, and the pools,
 * play total and bonus that come of them are read back. Enter, Earn and Leave queue messages in
 * the name of m_pkSender, and nothing is counted until Wait swaps the message lists and updates
 * the score tick by tick. So a test sets the sender and the ball carrier first, posts next, and
 * waits before it checks. TreatRiders reuses these helpers with two dogs whose treats were started
 * in a real play.
 */
#include "match/ScoreManager.h"

#include "Obstacle/ObstacleMessages.h"
#include "core/config/TuningData.h"
#include "core/framework/MessageDispatcher.h"
#include "support/MatchFixture.h"

namespace
{
/// Feeds the score by hand while the match stands still.
class ArfPoints : public MatchFixture
{
protected:
    void SetUp() override
    {
        LineUp();
        Score().Reset();
        m_pkSender = &DogAt(PlayerPosition::RB);
        World().SetBallCarrier(m_pkSender);
    }

    template <class Data>
    Data& Post(const char* pcMessage)
    {
        auto spData = std::make_unique<Data>();
        // The reference is taken before the pointer moves into the dispatcher. Callers fill in the
        // payload through it after posting, so they must do that before the next Wait hands the
        // message over.
        Data& kData = *spData;
        kData.m_pkSender = m_pkSender;
        MessageDispatcher::PostMessage(pcMessage, &Score(), std::move(spData));
        return kData;
    }

    void Enter(float fRate) { Post<ObsEntryMsgData>(MSG_OBSTACLE_ENTERED).m_fRate = fRate; }
    void Earn(int iPoints) { Post<ObsArfAccumData>(MSG_ARF_EARNED).m_iPoints = iPoints; }
    ObsExitMsgData& Leave() { return Post<ObsExitMsgData>(MSG_OBSTACLE_LEFT); }

    void Wait(float fSeconds)
    {
        // A 64th of a second is exact in binary, so the summed time does not drift. Wait(1.1f)
        // makes 71 ticks, the first count that reaches 70.4.
        constexpr float TICK = 1.0f / 64.0f;
        for (const float fEnd = m_fTime + fSeconds; m_fTime < fEnd; m_fTime += TICK)
        {
            MessageDispatcher::SwapLists();
            Score().Update(m_fTime, TICK);
        }
    }

    static ScoreManager& Score() { return *ScoreManager::GetInstance(); }

    Character* m_pkSender = nullptr;
    float m_fTime = 1.0f;
};

TEST_F(ArfPoints, TickOnAnObstacleAndTrickleIntoTheBonusAfterIt)
{
    const float fBaseInterval = TuningData::GetInstance()->m_kGeneral.m_kObstacleTuning.m_fArfBaseAccumRate;
    // The base interval divided by 0.25 is the rate that gives a point every quarter second,
    // whatever the tuning says. In 1.1 seconds that makes 4 points, with the fifth due only at
    // 1.25.
    Enter(fBaseInterval / 0.25f);
    Wait(1.1f);
    EXPECT_EQ(Score().GetPool(ScoreManager::POOL_CARRIER), 4);

    Earn(2);
    // The 4 ticked points, the 2 earned and the exit bonus of 1 make 7. They stay in the play
    // total for two seconds, then move over one by one: at 2.6 seconds those of 2.0, 2.25 and 2.5
    // have gone.
    Leave().m_iBonus = 1;
    Wait(1.9f);
    EXPECT_EQ(Score().GetPlayTotal(), 7);
    Wait(0.7f);
    EXPECT_EQ(Score().GetArfBonus(), 2 + 3) << "a point every quarter second, from two seconds on";
    Wait(2.0f);
    EXPECT_EQ(Score().GetArfBonus(), 2 + 7);
    EXPECT_EQ(Score().GetPlayTotal(), 0);
}

TEST_F(ArfPoints, AreOnlyForACarrierWhoIsNotKnockedOff)
{
    Enter(0.0f);
    Earn(5);
    Leave().m_bInterrupted = true;
    Wait(0.1f);

    m_pkSender = &DogAt(PlayerPosition::WR1);
    Enter(0.0f);
    Earn(5);
    Leave().m_iBonus = 5;
    Wait(0.1f);
    // Neither the interrupted carrier nor the receiver without the ball adds anything, so the 2
    // points that stand after a Reset are all there is.
    EXPECT_EQ(Score().CommitPlayArf(), 2);
}

TEST_F(ArfPoints, StillOnTheObstacleAreBankedWhenThePlayEnds)
{
    Enter(0.0f);
    Earn(5);
    Wait(0.1f);
    EXPECT_EQ(Score().TallyPendingArf(false), 5);
    EXPECT_EQ(Score().CommitPlayArf(), 7);
    EXPECT_EQ(Score().CommitPlayArf(), 7) << "only once";
}

TEST_F(ArfPoints, ASetUpEmptiesThePoolsAndStopsTheTickingButKeepsWhoEarnedOnEachPosition)
{
    const float fBaseInterval = TuningData::GetInstance()->m_kGeneral.m_kObstacleTuning.m_fArfBaseAccumRate;
    Enter(fBaseInterval / 0.25f);
    Earn(5);
    Wait(0.1f);
    Score().ResetForPlay();
    EXPECT_EQ(Score().GetPool(ScoreManager::POOL_CARRIER), 0);
    // At the old rate this second would bring about four more points.
    Wait(1.0f);
    EXPECT_EQ(Score().GetPool(ScoreManager::POOL_CARRIER), 0) << "no more ticks";

    Earn(3);
    Wait(0.1f);
    EXPECT_EQ(Score().GetPool(ScoreManager::POOL_CARRIER), 3) << "the position still knows its player";
}

/// An offense dog and a defense dog, each with an ARF treat that it has bitten on, just after the snap.
class TreatRiders : public ArfPoints
{
protected:
    // More than the 8 points that the opponent's clean exit takes away, so the bonus stays above
    // zero in every case.
    static constexpr int BONUS_BEFORE = 10;

    void SetUp() override
    {
        StartMatch();
        RationTreats(TREAT_ARF, 3);
        LineUp();
        m_pkOurs = &FeedTreat(*World().GetOffenseTeam(), TREAT_ARF);
        m_pkTheirs = &FeedTreat(*World().GetDefenseTeam(), TREAT_ARF);
        ASSERT_TRUE(RunToState(PlayState::QBPossession));
        Activate(*m_pkOurs);
        Activate(*m_pkTheirs);
    }

    /// With the middle button, as its user does.
    void Activate(Dog& kDog)
    {
        // Both dogs borrow user 0 in turn, so each is given back to nobody before the next one is
        // activated.
        kDog.SetControllingUser(0, false);
        m_harness->GetHand().Click(engine::MouseButton::Middle);
        EXPECT_TRUE(RunUntil([&] { return kDog.IsArfTreatActive(); }, 0.5f));
        kDog.SetControllingUser(NO_USER, false);
    }

    Dog* m_pkOurs = nullptr;
    Dog* m_pkTheirs = nullptr;
};

TEST_F(TreatRiders, KeepWhatTheTreatEarnedWhenKnockedOffAndLoseOnlyTheExitPoints)
{
    constexpr int EARNED = 5;
    constexpr int EXIT_POINTS = 3;
    struct Case
    {
        const char* pcWho;
        bool bOurs;
        bool bCarrier;
        bool bKnockedOff;
        int iPlayTotal; ///< Right after the exit.
    };
    // A carrier with a treat who gets off cleanly counts twice, 2 * (5 + 3) = 16, but knocked off
    // he keeps just the 5 of the treat. An opponent's points are taken off instead.
    const Case CASES[] = {
        {"team-mate", true, false, true, EARNED},  {"team-mate", true, false, false, EARNED + EXIT_POINTS},
        {"carrier", true, true, true, EARNED},     {"carrier", true, true, false, 2 * (EARNED + EXIT_POINTS)},
        {"opponent", false, false, true, -EARNED}, {"opponent", false, false, false, -(EARNED + EXIT_POINTS)},
    };
    for (const Case& kCase : CASES)
    {
        SCOPED_TRACE(std::string(kCase.pcWho) + (kCase.bKnockedOff ? ", knocked off" : ", clean exit"));
        Score().Reset();
        Score().SetArfBonus(BONUS_BEFORE);
        m_pkSender = kCase.bOurs ? m_pkOurs : m_pkTheirs;
        World().SetBallCarrier(kCase.bCarrier ? m_pkSender : &Quarterback());
        ASSERT_TRUE(m_pkSender->IsArfTreatActive());

        Enter(0.0f);
        Earn(EARNED);
        ObsExitMsgData& kExit = Leave();
        kExit.m_iBonus = EXIT_POINTS;
        kExit.m_bInterrupted = kCase.bKnockedOff;
        Wait(0.1f);
        EXPECT_EQ(Score().GetPlayTotal(), kCase.iPlayTotal);
        for (int iPool = 0; iPool < ScoreManager::NUM_ARF_POOLS; ++iPool)
            EXPECT_EQ(Score().GetPool(static_cast<ScoreManager::ArfPool>(iPool)), 0) << iPool;
        Wait(2.5f);
        EXPECT_EQ(Score().GetArfBonus() == BONUS_BEFORE, kCase.bKnockedOff)
            << "a trickle after a clean exit only";
        // Whatever has trickled over by now, the commit adds just the rest: 10 + 16 = 26 for the
        // carrier's clean exit, 10 - 8 = 2 for the opponent's.
        EXPECT_EQ(Score().CommitPlayArf(), BONUS_BEFORE + kCase.iPlayTotal);
    }
}

TEST_F(ArfPoints, IgnoreAMessageWithoutAPayloadOrFromSomebodyWithoutAPosition)
{
    MessageDispatcher::PostMessage(MSG_OBSTACLE_ENTERED, &Score());
    m_pkSender = World().GetDefenseTeam()->GetRosterQuarterback();
    Enter(1.0f);
    Wait(2.0f);
    EXPECT_EQ(Score().CommitPlayArf(), 2);
    // Only the missing payload is reported; the sender without a position is passed over silently.
    EXPECT_EQ(m_reports.Count("ScoreManager message w/o ObsEntryMsgData"), 1);
    m_reports.Clear();
}
} // namespace
