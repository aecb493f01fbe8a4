/*
 * Builds small scenes out of nodes and drives one dog at them. Build swaps a test's nodes in for
 * the obstacles of the field, StartRun brings a play to the point where the chosen dog carries the
 * ball, and RunAt can then send him off as often as wanted. RunOffObstacle and TakeArfPoints read
 * the outcome. StartRun sets m_pkDog, so it has to come before the other run methods.
 */
#include "Obstacle/ObstacleFixture.h"

#include "Obstacle/ObstacleEntries.h"
#include "behaviors/Behavior.h"

namespace
{
/// A behaviour that never ends, and runs straight ahead or stands.
class Straight : public Behavior
{
public:
    Straight(Character* pkOwner, bool bRun) : Behavior(pkOwner), m_bRun(bRun) {}

protected:
    void OnCoreStart() override
    {
        if (m_bRun)
            m_pkOwner->SetDesiredSpeed(m_pkOwner->m_fBaseSpeed, true);
    }
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }

private:
    bool m_bRun;
};
} // namespace

Ref<engine::Node> ObstacleFixture::MakeNode(const std::string& kName, const Vec3& kPosition,
                                            const Attributes& kAttributes,
                                            const std::vector<Ref<engine::Node>>& kChildren)
{
    auto spNode = MakeRef<engine::Node>(kName);
    spNode->SetTranslate(kPosition);
    for (const engine::ExtraDatum& kDatum : kAttributes)
        spNode->GetExtraData().Add(kDatum.name, kDatum.value);
    for (const Ref<engine::Node>& spChild : kChildren)
        spNode->AttachChild(spChild);
    return spNode;
}

Ref<engine::Node> ObstacleFixture::MakeObstacle(ObstacleType eType, int iID, const Vec3& kPosition,
                                                Attributes kAttributes,
                                                const std::vector<Ref<engine::Node>>& kChildren)
{
    kAttributes.push_back({"ObstacleType", static_cast<int>(eType)});
    // The tests look obstacles up under another number than the one stored here: id 1 is found as
    // 5001 and id 1000 as 6000.
    kAttributes.push_back({"ID", iID});
    return MakeNode("Obstacle" + std::to_string(iID), kPosition, kAttributes, kChildren);
}

std::vector<Ref<engine::Node>> ObstacleFixture::MakeOutline(float fHalfWidth, float fHalfDepth)
{
    std::vector<Ref<engine::Node>> kCorners;
    for (const Vec2& kSign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)})
    {
        const int iID = static_cast<int>(kCorners.size());
        // The ids run from 0 to 3 and each corner names its successor, with the modulo leading
        // corner 3 back to 0 so that the outline closes.
        kCorners.push_back(MakeNode("Corner", {kSign.x * fHalfWidth, 0.0f, kSign.y * fHalfDepth},
                                    {{"ID", iID}, {"Next", (iID + 1) % 4}}));
    }
    return kCorners;
}

void ObstacleFixture::TearDown()
{
    // The manager keeps the group alive for as long as it needs it.
    m_spScene = nullptr;
    MatchFixture::TearDown();
}

bool ObstacleFixture::Build(const std::vector<Ref<engine::Node>>& kObstacles)
{
    ObstacleManager::Terminate();
    m_spScene =
        MakeNode("Scene", engine::ZERO, {}, {MakeNode("QmObstacleGroup", engine::ZERO, {}, kObstacles)});
    // The second step runs only if the first succeeded. A false result can still leave obstacles
    // in place, and some tests go on with them.
    return Obstacles().Initialize(m_spScene) && Obstacles().PostCharacterFinalize();
}

void ObstacleFixture::StartRun(PlayerPosition::Enum ePosition)
{
    LineUp();
    // On failure this leaves StartRun only, with m_pkDog still null or the dog of the run before.
    ASSERT_TRUE(RunToState(PlayState::QBPossession));
    m_pkDog = &DogAt(ePosition);
    World().SetBallCarrier(m_pkDog);
    MatchBall().AttachTo(m_pkDog->GetBallAttachNode(), CharacterIDs::DogIDStart);
    Play().RequestState(PlayState::ReceiverPossession);
    Step(2);

    // They wait in a row along the north end line.
    float fLateral = 0.0f;
    for (Character* pkPlayer : World().GetAllPlayers())
    {
        if (pkPlayer == m_pkDog)
            continue;
        pkPlayer->ResetToStart(false);
        // The offset grows before it is used, so the first stands at 3, the next at 6 and so on,
        // and no two share a spot.
        Place(*pkPlayer, Field().FieldToWorld({fLateral += 3.0f, FIELD_LENGTH - 1.0f}), engine::UNIT_Z);
        pkPlayer->PushBehavior(MakeRef<Straight>(pkPlayer, false));
    }
    TakeArfPoints();
}

void ObstacleFixture::RunAt(const Vec3& kFrom, const Vec3& kThrough)
{
    m_pkDog->ResetToStart(false);
    MatchBall().AttachTo(m_pkDog->GetBallAttachNode(), CharacterIDs::DogIDStart);
    // Height is dropped so that he runs level. The two points must differ in plan, or there is no
    // direction to normalize.
    const Vec3 kDirection = engine::Normalize(engine::Flatten(kThrough - kFrom));
    Place(*m_pkDog, kFrom, kDirection);
    const auto spRun = MakeRef<Straight>(m_pkDog, true);
    // Straight knows nothing of obstacles; the cloned traversal behaviour as its child is what
    // makes him react to them.
    spRun->AddChild(m_pkDog->GetTraversalBehavior()->Clone());
    m_pkDog->PushBehavior(spRun);
    m_pkDog->SetSpeed(m_pkDog->m_fBaseSpeed);
}

bool ObstacleFixture::RunOffObstacle(float fSeconds)
{
    const ObstacleTraversalState& kTraversal = m_pkDog->m_kTraversal;
    // A forced entry is a further obstacle he is already bound for, so between two linked props he
    // does not yet count as off.
    const bool bLeft = RunUntil(
        [&] { return !kTraversal.pkObstacle && !kTraversal.pkMesa && !kTraversal.kForcedEntry.pkObstacle; },
        fSeconds);
    Step(2);
    return bLeft;
}

int ObstacleFixture::TakeArfPoints()
{
    Score().ResetForPlay();
    const int iPoints = Score().CommitPlayArf() - ScoreManager::BASE_ARF_BONUS;
    // The commit returns the base bonus plus the play's points. Setting the bonus back to the base
    // lets the next call start from nothing: 7 points give 7 now and 0 next time, unless more are
    // earned.
    Score().SetArfBonus(ScoreManager::BASE_ARF_BONUS);
    return iPoints;
}
