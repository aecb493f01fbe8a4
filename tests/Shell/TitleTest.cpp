#include "Shell/MenuFixture.h"

#include "engine/scene/Controller.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace
{

using TitleScenes = MenuFixture;

/// What the title menus show in front of their field; nothing while they are not shown.
std::vector<Ref<engine::SceneObject>> InTitleGroup()
{
    for (const engine::Node* pkNode : GetApp()->GetScene()->FindAll<engine::Node>())
    {
        if (pkNode->GetName() == "Title")
            return pkNode->GetChildren();
    }
    return {};
}

/// The longest animation of a scene, in seconds.
float GetLength(engine::SceneObject& kScene)
{
    float fLength = 0.0f;
    kScene.Visit(
        [&fLength](engine::SceneObject& kObject)
        {
            for (const Ref<engine::Controller>& spController : kObject.GetControllers())
                fLength = std::max(fLength, spController->GetEndTime());
        });
    return fLength;
}

TEST_F(TitleScenes, TheQuarterbacksTakeTurnsAndEachStaysForOneToThreeMinutes)
{
    struct Showing
    {
        Ref<engine::SceneObject> spScene; ///< held, so that no later scene takes its address
        int iFrame = 0;
    };
    std::vector<Showing> kShowings;
    constexpr int WATCHED_MINUTES = 20;
    for (int iFrame = 0; iFrame < WATCHED_MINUTES * 60 * drive::FRAMES_PER_SECOND; ++iFrame)
    {
        ASSERT_TRUE(m_harness.Step());
        const std::vector<Ref<engine::SceneObject>> kShown = InTitleGroup();
        ASSERT_LE(kShown.size(), 1u) << "frame " << iFrame;
        if (!kShown.empty() && (kShowings.empty() || kShowings.back().spScene != kShown[0]))
            kShowings.push_back({kShown[0], iFrame});
    }
    ASSERT_GT(kShowings.size(), 60u);

    // Three animations take turns; one that comes back has been away for two turns, and a new one takes the
    // turn of the one that it replaces.
    const float fLength = GetLength(*kShowings[0].spScene);
    const float fRound = 3.0f * fLength;
    struct Life
    {
        int iShowings = 0;
        int iFirstFrame = 0;
    };
    std::vector<Life> kLives;
    std::vector<int> kLifeOf;
    int iReplaced = 0;
    for (std::size_t i = 0; i < kShowings.size(); ++i)
    {
        const Showing& kShowing = kShowings[i];
        const auto kEarlier =
            std::ranges::find(kShowings.begin(), kShowings.begin() + i, kShowing.spScene, &Showing::spScene);
        if (i > 0 && i + 1 < kShowings.size())
        {
            const float fSeconds =
                static_cast<float>(kShowings[i + 1].iFrame - kShowing.iFrame) / drive::FRAMES_PER_SECOND;
            EXPECT_NEAR(fSeconds, GetLength(*kShowing.spScene), 0.1f) << "showing " << i << " plays once";
        }
        if (kEarlier != kShowings.begin() + i)
        {
            ASSERT_GE(i, 3u);
            EXPECT_EQ(kShowing.spScene, kShowings[i - 3].spScene) << "showing " << i;
            kLifeOf.push_back(kLifeOf[kEarlier - kShowings.begin()]);
            ++kLives[kLifeOf.back()].iShowings;
            continue;
        }
        kLifeOf.push_back(static_cast<int>(kLives.size()));
        kLives.push_back({1, kShowing.iFrame});
        if (i < 3)
            continue;

        // The one replaced was loaded before it was first shown, was kept for one minute at least and three
        // at most, and went only once it had finished: in a round of three it was shown twice at least.
        const Life& kOld = kLives[kLifeOf[i - 3]];
        const float fSeconds =
            static_cast<float>(kShowing.iFrame - kOld.iFirstFrame) / drive::FRAMES_PER_SECOND;
        EXPECT_GE(kOld.iShowings, 2) << "showing " << i;
        EXPECT_GT(fSeconds, 60.0f - fRound) << "showing " << i;
        EXPECT_LT(fSeconds, 180.0f + fLength + fRound + 1.0f) << "showing " << i;
        ++iReplaced;
    }
    EXPECT_GE(iReplaced, 10);
}

} // namespace
