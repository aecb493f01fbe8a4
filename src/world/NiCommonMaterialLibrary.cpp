/*
 * Answers every question about materials from one fixed table: shading by name, and the list,
 * count and names by index. A new row therefore shows up in all of them at once.
 */
#include "world/NiCommonMaterialLibrary.h"

using engine::Shading;

namespace
{
using TextureSlot = NiCommonMaterialLibrary::TextureSlot;

constexpr TextureSlot BLEND_SLOTS[] = {
    {"BlendMap0", 0},
    {"BlendMap1", 1},
    {"BlendMap2", 2},
    {"BlendMap3", 3},
    {"ControlMap", engine::Material::CONTROL_MAP},
};

// The names, texts and slot lists are only views of constant data that lives for the whole run, so
// the table owns nothing and its entries can be handed out freely.
constexpr NiCommonMaterialLibrary::MaterialDescription MATERIALS[] = {
    {"NiFlatWireframeMaterial",
     "Material that renders in wireframe with no lighting. It can safely handle skinned and unskinned "
     "rendering.",
     {},
     Shading::FlatWireframe},
    {"TextureBlendMaterial",
     "Adds the ability to blend 4 textures(BlendMap0 - BlendMap3) by a 5th texture(ControlMap). The RGBA "
     "values of "
     "the control map define the weights for the BlendMaps. (R = BlendMap0, G = BlendMap1, B = BlendMap2, A "
     "= "
     "BlendMap3).",
     BLEND_SLOTS, Shading::TextureBlend},
    {"AdditiveLightMapsMaterial",
     "Material that adds the capability of additive projected light maps, instead of the default standard "
     "material "
     "behavior.",
     {},
     Shading::AdditiveLightMaps},
};
} // namespace

std::optional<Shading> NiCommonMaterialLibrary::GetShading(std::string_view kName) const
{
    for (const MaterialDescription& kMaterial : MATERIALS)
    {
        if (kName == kMaterial.kName)
            return kMaterial.eShading;
    }
    // An unknown name is no error here; the caller sees the empty result and decides what to use
    // instead.
    return std::nullopt;
}

std::span<const NiCommonMaterialLibrary::MaterialDescription> NiCommonMaterialLibrary::GetDescriptions()
{
    // A view of the table itself, not a copy, and valid for the whole run.
    return MATERIALS;
}

int NiCommonMaterialLibrary::GetMaterialCount()
{
    // Signed, so that GetMaterialName can compare it with an index that may be negative.
    return static_cast<int>(std::size(MATERIALS));
}

std::string_view NiCommonMaterialLibrary::GetMaterialName(int iIndex)
{
    // An index past the list names nothing, instead of reading beyond it.
    return iIndex >= 0 && iIndex < GetMaterialCount() ? MATERIALS[iIndex].kName : std::string_view();
}
