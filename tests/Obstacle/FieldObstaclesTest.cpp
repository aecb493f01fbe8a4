// The obstacles of the game's own fields, taken by real dogs.
#include "Obstacle/ObstacleFixture.h"
#include "Obstacle/ObstacleMesa.h"
#include "Obstacle/path/ObstaclePath.h"

namespace
{
constexpr float RUN_UP = 500.0f;
// The breed is picked by field number modulo three, so field 0 gets the first, field 4 the second
// and field 5 the third. Small, middling and large dogs are thus spread over the fields without
// running each field three times.
constexpr const char* BREEDS_BY_SIZE[] = {"Chihuahua", "Boxer", "Mastiff"};

class OnAField : public ObstacleFixture
{
protected:
    // Overridden to do nothing, because the base would start a match on the default field before
    // the test has named its own. StartOn has to be called before anything that needs a match or
    // m_pkDog.
    void SetUp() override {}

    void StartOn(int iField, const char* pcBreed)
    {
        StartMatch({.field = FieldIDs::GetDirString(iField),
                    .home = {"Kai", pcBreed, pcBreed},
                    .away = {"Roxy", pcBreed, pcBreed},
                    .quarterMinutes = 5.0f});
        StartRun();
    }
};

class FieldObstacles : public OnAField, public testing::WithParamInterface<int>
{
protected:
    /// True when a run at that point puts the dog on the obstacle and off it again, and pays.
    bool Take(const Obstacle& kObstacle, const Vec3& kTarget, const Vec3& kDirection, float fRunUp)
    {
        // The last run may have gone over a line, and a new snap may be fumbled.
        RunAt(engine::ZERO, engine::UNIT_Z);
        Step(2);
        // A failed assertion in StartRun only returns from StartRun, so without the second
        // condition a match that cannot reach the snap would keep this loop going for good.
        while (Play().GetState() != PlayState::ReceiverPossession && !HasFatalFailure())
            StartRun();
        Obstacles().ResetForPlay();
        RunAt(kTarget - kDirection * fRunUp, kTarget);
        // Throws away whatever was earned on the way here, so that the count at the end belongs to
        // this obstacle alone.
        TakeArfPoints();
        const ObstacleTraversalState& kTraversal = m_pkDog->m_kTraversal;
        const auto IsOnIt = [&]
        {
            // A trigger is judged by range alone. Any other type must be named in the traversal
            // state, either as the obstacle being crossed or as the mesa he stands on, and it must
            // be this very one and not a neighbour.
            return kObstacle.GetType() == ObstacleType::Trigger
                       ? kObstacle.IsCharacterInRange(m_pkDog)
                       : kTraversal.pkObstacle == &kObstacle || kTraversal.pkMesa == &kObstacle;
        };
        // The order matters: he must get on within three seconds, go on for five more frames, and
        // be off again before the points are read, since a mesa pays only when it is left.
        return RunUntil(IsOnIt, 3.0f) && m_harness->Step(5) && RunOffObstacle() && TakeArfPoints() > 0;
    }

    void ExpectEveryEndTaken(const ObstaclePath& kPath)
    {
        for (const ObsPathNDS& kChain : kPath.GetGraph().GetChains())
        {
            for (bool bForward : {true, false})
            {
                const ObsPathPoint& kEnd = kChain.GetFarPoint(bForward);
                // An end without an entry passes without a run. For the others the segment's
                // direction is the running direction, and the dog starts 500 units back along it.
                EXPECT_TRUE(!kChain.GetFarEntry(bForward) ||
                            Take(kPath, kEnd.kPosition, kChain.GetEndSegment(kEnd).GetDirection(), RUN_UP))
                    << "at point " << kEnd.iID;
            }
        }
    }
};

TEST_P(FieldObstacles, CanAllBeTakenAndPay)
{
    StartOn(GetParam(), BREEDS_BY_SIZE[GetParam() % std::size(BREEDS_BY_SIZE)]);
    for (const Ref<Obstacle>& spObstacle : Obstacles().GetObstacles())
    {
        SCOPED_TRACE(spObstacle->GetName());
        // Regions and props with a marker serve the posts of the defence, so the carrier is not
        // sent at them. The path branch below does not look at this flag.
        const bool bOnlyForDefenders =
            spObstacle->GetID() >= Obstacle::FIRST_REGION_ID || spObstacle->GetMarkerPoint(0);
        if (const auto* pkPath = dynamic_cast<const ObstaclePath*>(spObstacle.Get()))
        {
            ExpectEveryEndTaken(*pkPath);
        }
        else if (!bOnlyForDefenders && spObstacle->GetType() != ObstacleType::Rideable)
        {
            // Outward from the middle of the field. Only a hurdle must be met face on.
            const Vec3& kPosition = spObstacle->GetPosition();
            const Vec3 kAxis = spObstacle->GetType() == ObstacleType::Basic ? engine::UNIT_Z : engine::UNIT_X;
            // A hurdle at z = 1200 is run at northwards and one at z = -1200 southwards; a
            // position of exactly zero on the axis takes the negative way. Adding the radius keeps
            // the run-up clear of wide props: with a radius of 200 he starts 700 from the centre.
            EXPECT_TRUE(Take(*spObstacle, kPosition, engine::Dot(kPosition, kAxis) > 0.0f ? kAxis : -kAxis,
                             RUN_UP + spObstacle->GetRadius()));
        }
    }
}

// The range leaves out its upper end, so GENERIC_FIELD itself is not run. The directory string
// becomes part of the test's name, which googletest requires to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(, FieldObstacles, testing::Range<int>(0, FieldIDs::GENERIC_FIELD),
                         [](const auto& kInfo) { return FieldIDs::GetDirString(kInfo.param); });

class Ride : public OnAField
{
protected:
    /// As the skate park is built.
    static constexpr float LINE_LENGTH = 3200.0f;
    static constexpr int EXIT_BONUS = 10;

    void Board()
    {
        StartOn(FieldIDs::SKATE_PARK, "Boxer");
        const auto kIt =
            std::ranges::find(Obstacles().GetObstacles(), ObstacleType::Rideable, &Obstacle::GetType);
        ASSERT_NE(kIt, Obstacles().GetObstacles().end());
        m_kStart = (*kIt)->GetPosition();
        // He runs outward from midfield: a start at z = 800 is approached from 300, one at -800
        // from -300.
        RunAt(m_kStart - engine::UNIT_Z * (m_kStart.z > 0.0f ? RUN_UP : -RUN_UP), m_kStart);
        ASSERT_TRUE(RunUntil([this] { return m_pkDog->m_kTraversal.uiPathFlags & PF_RIDING; }, 5.0f));
    }

    // Counts only the way along z, so a sideways drift off the line does not add to it.
    float GetDistanceRidden() const { return std::abs(m_pkDog->GetPosition().z - m_kStart.z); }

    Vec3 m_kStart{0.0f};
};

TEST_F(Ride, GoesToTheEndOfTheLineAndPaysItsBonusThere)
{
    ASSERT_NO_FATAL_FAILURE(Board());
    ASSERT_TRUE(RunUntil([this] { return m_pkDog->m_kTraversal.uiPathFlags & PF_DEVIATED; }));
    EXPECT_NEAR(GetDistanceRidden(), LINE_LENGTH, 200.0f);
    // Read before he leaves, because the bonus comes with the exit and the two must be told apart
    // below.
    const int iForTheRide = Score().GetPool(ScoreManager::POOL_CARRIER);
    EXPECT_GT(iForTheRide, 0);
    ASSERT_TRUE(RunOffObstacle());
    EXPECT_NEAR(TakeArfPoints(), iForTheRide + EXIT_BONUS, 2);
}

TEST_F(Ride, CanBeLeftToTheSideWithoutIt)
{
    ASSERT_NO_FATAL_FAILURE(Board());
    ASSERT_TRUE(RunUntil([this] { return GetDistanceRidden() > LINE_LENGTH / 3.0f; }));
    const int iForTheRide = Score().GetPool(ScoreManager::POOL_CARRIER);
    // The choice is written straight into the traversal state, as no player input steers him here.
    m_pkDog->m_kTraversal.eDeviation = PathChoice::Left;
    ASSERT_TRUE(RunOffObstacle(3.0f));
    EXPECT_GT(std::abs(m_pkDog->GetPosition().x - m_kStart.x), 100.0f);
    // The tolerance of 2 is well below the bonus of 10, so a bonus paid by mistake would fail
    // this.
    EXPECT_NEAR(TakeArfPoints(), iForTheRide, 2);
}
} // namespace
