// How a mesh is drawn. Every mesh has its own material, and a change shows in the next frame.
#pragma once

#include "engine/scene/ExtraData.h"
#include "engine/scene/Texture.h"

namespace engine
{

enum class BlendMode
{
    Opaque,
    Alpha, ///< source alpha over its inverse
    Additive,
    Premultiplied
};

enum class ApplyMode
{
    Modulate, ///< the maps are multiplied by the lit colour
    Replace   ///< the maps are shown as they are
};

enum class TextureWrap
{
    Repeat,
    Clamp
};

enum class Shading
{
    Standard,          ///< base x (lit colour + light map) x dark map + glow map
    TextureBlend,      ///< shader maps 0 to 3 mixed by map 4's r, g, b, a, whose alpha is also the opacity
    AdditiveLightMaps, ///< base x (lit colour x dark map + light map) + glow map
    FlatWireframe      ///< unlit edges
};

/// The lit colour is (emissive + ambient x ambient lights + diffuse x directional lights) x vertex colour.
/// A mesh that is not lit, or has no light above it, takes (emissive + diffuse) x vertex colour.
struct Material
{
    static constexpr int CONTROL_MAP = 4;

    Color ambient = WHITE;
    Color diffuse = WHITE;
    Color emissive = BLACK;
    float alpha = 1.0f; ///< shows only with a blend mode
    float gloss = 0.0f; ///< strength of the highlight
    float rim = 0.0f;   ///< strength of the soft light along the silhouette
    bool lit = true;
    bool fogged = true;

    BlendMode blend = BlendMode::Opaque;
    float alphaCutoff = 0.0f; ///< pixels less opaque than this are not drawn
    bool sorted = true;       ///< blended meshes are drawn last, far to near; false keeps the scene's order
    bool depthTest = true;
    bool depthWrite = true;
    bool twoSided = false; ///< else only the counter-clockwise side is drawn

    Shading shading = Shading::Standard;
    ApplyMode apply = ApplyMode::Modulate;
    TextureWrap wrap = TextureWrap::Repeat;
    Vec2 uvOffset{0.0f};
    float blendMapTiling = 1.0f; ///< how often shader maps 0 to 3 repeat across the control map
    Ref<Texture> baseMap;
    Ref<Texture> darkMap;
    Ref<Texture> lightMap;
    Ref<Texture> glowMap;
    std::array<Ref<Texture>, CONTROL_MAP + 1> shaderMaps;

    /// The name of a library material that the model file asks for, or empty. See MaterialLibrary.
    std::string libraryName;
    ExtraData extraData;
};

/// Gives meaning to the material names in model files. Every library that exists is asked, on the loading
/// thread, so make one before the first load and keep it until after the last.
class MaterialLibrary
{
public:
    MaterialLibrary();
    virtual ~MaterialLibrary();
    MaterialLibrary(const MaterialLibrary&) = delete;
    MaterialLibrary& operator=(const MaterialLibrary&) = delete;

    /// Nothing for a name that is not this library's.
    virtual std::optional<Shading> GetShading(std::string_view name) const = 0;
    /// The answer of the first library that knows the name.
    static std::optional<Shading> FindShading(std::string_view name);
};

} // namespace engine
