#include "world/NiCommonMaterialLibrary.h"

using engine::Shading;

namespace
{
constexpr std::pair<std::string_view, Shading> MATERIALS[] = {
    {"NiFlatWireframeMaterial", Shading::FlatWireframe},
    {"TextureBlendMaterial", Shading::TextureBlend},
    {"AdditiveLightMapsMaterial", Shading::AdditiveLightMaps},
};
} // namespace

std::optional<Shading> NiCommonMaterialLibrary::GetShading(std::string_view kName) const
{
    for (const auto& [kMaterialName, eShading] : MATERIALS)
    {
        if (kName == kMaterialName)
            return eShading;
    }
    return std::nullopt;
}
