// What the game's material library offers the models and tells the art tools.
#include "world/NiCommonMaterialLibrary.h"

#include <gmock/gmock.h>

namespace
{
using engine::Shading;

// Checks the library's fixed table through its static functions. The order of the entries matters,
// as the blend is taken below as entry 1.
TEST(MaterialLibraryTest, ListsItsThreeMaterialsWithTheMapsThatTheBlendMixes)
{
    const NiCommonMaterialLibrary kLibrary;
    ASSERT_EQ(NiCommonMaterialLibrary::GetMaterialCount(), 3);
    for (const auto& [iIndex, pcName, eShading] :
         {std::tuple{0, "NiFlatWireframeMaterial", Shading::FlatWireframe},
          {1, "TextureBlendMaterial", Shading::TextureBlend},
          {2, "AdditiveLightMapsMaterial", Shading::AdditiveLightMaps}})
    {
        EXPECT_EQ(NiCommonMaterialLibrary::GetMaterialName(iIndex), pcName);
        // The same name is looked up through the engine's base class, the way by which a caller
        // without this library reaches the shading.
        EXPECT_EQ(engine::MaterialLibrary::FindShading(pcName), eShading) << pcName;
        EXPECT_FALSE(NiCommonMaterialLibrary::GetDescriptions()[iIndex].kDescription.empty());
    }
    // An index past either end gives an empty name, so a caller can ask without checking first.
    EXPECT_EQ(NiCommonMaterialLibrary::GetMaterialName(3), "");
    EXPECT_EQ(NiCommonMaterialLibrary::GetMaterialName(-1), "");
    // Names are compared exactly: small letters find nothing.
    EXPECT_EQ(kLibrary.GetShading("textureblendmaterial"), std::nullopt);

    std::vector<std::pair<std::string_view, int>> kBlendSlots;
    for (const NiCommonMaterialLibrary::TextureSlot& kSlot :
         NiCommonMaterialLibrary::GetDescriptions()[1].kSlots)
        kBlendSlots.emplace_back(kSlot.kName, kSlot.iShaderMap);
    // The order of the slots is checked along with the map numbers; the control map comes last
    // under the engine's own constant.
    EXPECT_THAT(kBlendSlots, testing::ElementsAre(std::pair{"BlendMap0", 0}, std::pair{"BlendMap1", 1},
                                                  std::pair{"BlendMap2", 2}, std::pair{"BlendMap3", 3},
                                                  std::pair{"ControlMap", engine::Material::CONTROL_MAP}));
    EXPECT_TRUE(NiCommonMaterialLibrary::GetDescriptions()[0].kSlots.empty());
    EXPECT_TRUE(NiCommonMaterialLibrary::GetDescriptions()[2].kSlots.empty());
}
} // namespace
