// A field folder's "Config.xml": the scenes that make up the field, and its numbers.
#pragma once

#include "core/framework/Types.h"
#include "world/field/TerrainInfo.h"

#include <array>
#include <string>

struct FieldConfig
{
    /// Reads the file; whatever is missing keeps its default.
    explicit FieldConfig(const std::string& kFieldFolder);

    float corridorPlayOffset = 600.0f;    ///< world units by which plays keep inside the corridor
    float firstDownHeightOffset = 100.0f; ///< how far the first-down line may climb between two columns

    /// Paths under the media root; empty for a scene that the field does without.
    std::string fieldFile;
    std::string collisionFile;
    std::string skyFile;
    std::string lightingFile;
    std::string characterLightingFile;
    std::string waterFile;

    float welcomeDelay = 0.0f; ///< seconds before the announcer's welcome

    /// Yards from the end line that the side with the ball defends.
    float kickoffSpot = 45.0f;
    float arfSpot = 30.0f;
    float touchbackSpot = 30.0f;

    float shallowWaterHeight = 0.0f;

    bool fogEnabled = true;
    Color fogColor{1.0f};
    float fogDistance = 1.0f;

    /// The TerrainType of each field code.
    std::array<int, NUM_FIELD_CODES> terrainTranslation{};
};
