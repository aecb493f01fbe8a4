// Dressing a model that carries all its hats and hairstyles.
#include "characters/CharacterLooks.h"
#include "core/config/CharacterConfiguration.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace
{
// The model is a bare node whose first ten children are the hats, so HatsShownWith can find hat n
// as child n - 1 and read the result from the hidden flags.
class LooksTest : public testing::Test
{
protected:
    LooksTest()
    {
        // The second modifier names meshes the model never gets, so each dressing also meets names
        // with nothing behind them.
        m_config.m_kMeshModifiers = {{"Hat%02d", HATS, MeshModifier::HEAD},
                                     {"Absent%d", 2, MeshModifier::HEAD}};
        for (int hat = 1; hat <= HATS; ++hat)
            m_model->AttachChild(
                MakeRef<engine::Mesh>(m_config.m_kMeshModifiers[0].GetMeshName(hat), engine::Geometry()));
        m_model->AttachChild(MakeRef<engine::Node>("Dog:r_ear1"));
    }

    std::vector<int> HatsShownWith(unsigned parts = LOOK_EVERYTHING) const
    {
        Character::ApplyAlternateTextures(m_config, m_team, *m_model, parts);
        std::vector<int> shown;
        for (int hat = 1; hat <= HATS; ++hat)
        {
            if (!m_model->GetChild(hat - 1)->IsHidden())
                shown.push_back(hat);
        }
        return shown;
    }

    static constexpr int HATS = 10;
    Ref<engine::Node> m_model = MakeRef<engine::Node>();
    CharacterModelConfig m_config;
    UI_OutputData::TeamData m_team;
};

TEST_F(LooksTest, ADogsHatComesFromItsQuarterbacksUniformAndMayHideItsEars)
{
    m_config.m_eSize = SIZE_MEDIUM;
    m_config.m_iCharacterID = CharacterIDs::DogIDStart + 1;
    const engine::SceneObject& ear = *m_model->FindByName("Dog:r_ear1");
    // The same item number, 1, gives hat 7 here and hat 1 once m_iQBID changes, so the number
    // means nothing without that ID.
    m_team.m_aaiDogItems[0][DogCustomizationSlot::DCS_HEAD] = 1;
    EXPECT_THAT(HatsShownWith(), testing::ElementsAre(7));
    EXPECT_LT(ear.GetScale(), 0.1f);

    m_team.m_iQBID = 1;
    EXPECT_THAT(HatsShownWith(), testing::ElementsAre(1));
    // The ear must return to full size, because the model is dressed again and again and never
    // rebuilt.
    EXPECT_EQ(ear.GetScale(), 1.0f);

    // Item 99 matches no hat, and the hat from the last call must go as well.
    m_team.m_aaiDogItems[0][DogCustomizationSlot::DCS_HEAD] = 99;
    EXPECT_THAT(HatsShownWith(), testing::IsEmpty());
}

TEST_F(LooksTest, OnlyThePartsThatAreAskedForChange)
{
    m_config.m_eSize = SIZE_QB_TALL_PORTLY;
    m_team.m_aiQBItems[QBCustomizationSlot::QCS_HEAD] = 2;
    EXPECT_THAT(HatsShownWith(LOOK_QB_HEAD), testing::ElementsAre(2));
    // The new item stays unworn, since only the feet are asked for: hat 2 remains from the call
    // before.
    m_team.m_aiQBItems[QBCustomizationSlot::QCS_HEAD] = 3;
    EXPECT_THAT(HatsShownWith(LOOK_QB_FEET), testing::ElementsAre(2));
}
} // namespace
