// The materials that the game's models may ask for by name. The application holds the one library for the
// whole run.
#pragma once

#include "engine/scene/Material.h"

class NiCommonMaterialLibrary : public engine::MaterialLibrary
{
public:
    /// Names are compared exactly.
    std::optional<engine::Shading> GetShading(std::string_view kName) const override;
};
