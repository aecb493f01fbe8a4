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
    Enter(fBaseInterval / 0.25f);
    Wait(1.1f);
    EXPECT_EQ(Score().GetPool(ScoreManager::POOL_CARRIER), 4);

    Earn(2);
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

TEST_F(ArfPoints, IgnoreAMessageWithoutAPayloadOrFromSomebodyWithoutAPosition)
{
    MessageDispatcher::PostMessage(MSG_OBSTACLE_ENTERED, &Score());
    m_pkSender = World().GetDefenseTeam()->GetRosterQuarterback();
    Enter(1.0f);
    Wait(2.0f);
    EXPECT_EQ(Score().CommitPlayArf(), 2);
    EXPECT_EQ(m_reports.Count("ScoreManager message w/o ObsEntryMsgData"), 1);
    m_reports.Clear();
}
} // namespace
