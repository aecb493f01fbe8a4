// The materials that the game's models may ask for by name, and what the art tools are told of them. The
// application holds the one library for the whole run.
#pragma once

#include "engine/scene/Material.h"

#include <span>

class NiCommonMaterialLibrary : public engine::MaterialLibrary
{
public:
    /// A map that the art tools fill on a material, and the shader map that it lands in.
    struct TextureSlot
    {
        std::string_view kName;
        int iShaderMap = 0;
    };

    /// One of the library's materials as the art tools show it.
    struct MaterialDescription
    {
        std::string_view kName;
        std::string_view kDescription;
        std::span<const TextureSlot> kSlots;
        engine::Shading eShading = engine::Shading::Standard;
    };

    /// Names are compared exactly.
    std::optional<engine::Shading> GetShading(std::string_view kName) const override;

    /// The library's materials, in the order in which the art tools list them.
    static std::span<const MaterialDescription> GetDescriptions();
    static int GetMaterialCount();
    /// Empty for an index that names no material.
    static std::string_view GetMaterialName(int iIndex);
};
