// What the ground is made of, as painted into the vertex colours of a field's collision scene.
#pragma once

/// The game's kinds of ground. Each field translates its own seven field codes into these.
enum TerrainType : int
{
    TERRAIN_GRASS = 0,
    TERRAIN_DIRT = 1,
    TERRAIN_SAND = 2,
    TERRAIN_WOOD = 3,
    TERRAIN_STONE = 4,
    TERRAIN_SNOW = 5,
    TERRAIN_ICE = 6,
    TERRAIN_MUD = 7,
    TERRAIN_METAL = 8,
    TERRAIN_LEAVES = 9,
    TERRAIN_SLIDE = 10, ///< no footing: characters neither turn on the spot nor react to messages
    TERRAIN_SHALLOW_WATER = 11,
    TERRAIN_DEEP_WATER = 12,
    TERRAIN_PROP = 13, ///< the top of an obstacle
    TERRAIN_CARPET = 14,
    TERRAIN_DEEP_MUD = 15,
    TERRAIN_GRAVEL = 16,
    NUM_TERRAIN_TYPES = 17,
    TERRAIN_NONE = NUM_TERRAIN_TYPES
};

constexpr int NUM_FIELD_CODES = 7;
constexpr int NO_FIELD_CODE = -1;

constexpr bool IsWaterTerrain(int iTerrainType)
{
    return iTerrainType == TERRAIN_SHALLOW_WATER || iTerrainType == TERRAIN_DEEP_WATER;
}

/// Surfaces that a character sinks into, and that therefore count while well above its feet.
constexpr bool IsDeepTerrain(int iTerrainType)
{
    return iTerrainType == TERRAIN_DEEP_WATER || iTerrainType == TERRAIN_DEEP_MUD;
}

/// The surface under a point: bands of the green and blue channels, and the code in the red one.
struct TerrainInfo
{
    bool greenAbove = false; ///< in play
    bool greenMid = false;   ///< the top of a ride or prop
    bool greenLow = false;   ///< out of bounds; also set when nothing was hit
    bool blueHigh = false;   ///< ignored unless the caller accepts flagged surfaces
    bool blueMid = false;    ///< soft: the ball keeps bouncing
    int fieldCode = NO_FIELD_CODE;

    /// Decodes a vertex colour.
    static TerrainInfo FromColor(float fRed, float fGreen, float fBlue);
};
