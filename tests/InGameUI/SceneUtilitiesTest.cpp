/*
 * Checks the scene helpers on small nodes and meshes built by hand: the search by name, tints and
 * team colours, the shadow quad, and the conversion of colours to bytes.
 */
#include "InGameUI/SceneUtilities.h"
#include "support/ReportCapture.h"

#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

using engine::Mesh;
using engine::Node;
using engine::Texture;

TEST(SceneUtilities, FindsTheFirstNameThatContainsTheTextDepthFirst)
{
    const auto spRoot = MakeRef<Node>("ball root");
    const auto spArm = MakeRef<Node>("Arm");
    const auto spDeep = MakeRef<Mesh>("Football_Mesh");
    spArm->AttachChild(spDeep);
    spRoot->AttachChild(spArm);
    spRoot->AttachChild(MakeRef<Node>("Ball"));

    // Case doesn't matter. The arm was attached before "Ball", so its child "Football_Mesh" is met
    // first.
    EXPECT_EQ(Util_FindChildByName(spRoot.Get(), "BALL"), spDeep.Get());
    // The starting node is not searched itself, and an empty text finds nothing although every
    // name contains it.
    EXPECT_EQ(Util_FindChildByName(spRoot.Get(), "root"), nullptr);
    EXPECT_EQ(Util_FindChildByName(spRoot.Get(), ""), nullptr);
}

TEST(SceneUtilities, TintsStartFromTheAuthoredColourEachTime)
{
    const auto spMesh = MakeRef<Mesh>();
    spMesh->GetMaterial().diffuse = Color(0.8f);
    Util_SetMeshColors(Color(0.1f), spMesh.Get(), Color(0.25f), MESH_TINT_SECONDARY, 0);
    Util_SetMeshColors(Color(0.5f), spMesh.Get(), Color(0.25f), MESH_TINT_PRIMARY, 0);
    // 0.8 times 0.5. The earlier tint must leave no trace in the result.
    EXPECT_EQ(spMesh->GetMaterial().diffuse, Color(0.4f));
}

TEST(SceneUtilities, TeamColoursReplaceOnlyTheMapsThatAMeshHas)
{
    const auto spMesh = MakeRef<Mesh>();
    auto& aspMaps = spMesh->GetMaterial().shaderMaps;
    aspMaps[2] = MakeRef<Texture>(engine::Image::Filled(1, 1, {}));

    Util_SetMeshColors({1.0f, 0.5f, 0.0f}, spMesh.Get(), Color(1.0f), MESH_COLOR_MAPS, 1);
    // The source was a single pixel, so the map is replaced, not painted over. Half of 255 is
    // 127.5 and truncates to 127.
    EXPECT_EQ(aspMaps[2]->GetImage().At(7, 7), (engine::Rgba{255, 127, 0, 255}));
    EXPECT_FALSE(aspMaps[1]);
    EXPECT_TRUE(spMesh->GetMaterial().extraData.Find("S1"));
}

TEST(SceneUtilities, AQuadNeedsItsTexture)
{
    // Captures the report of the missing file.
    const ReportCapture kReports;
    EXPECT_FALSE(Util_CreateShadowQuad("Nowhere.nif", 80.0f, 1.0f));
}

TEST(SceneUtilities, ColourBytesTruncateAndStayInRange)
{
    using Bytes = std::array<std::uint8_t, 4>;
    EXPECT_EQ(Util_ColorToRGBA({1.0f, 0.5f, 0.0f}), (Bytes{255, 127, 0, 255}));
    // 1.5 and -0.5 are held to 255 and 0, while 0.999 gives 254.7 and truncates to 254.
    EXPECT_EQ(Util_ColorToRGBA({1.5f, -0.5f, 0.999f}), (Bytes{255, 0, 254, 255}));
}
