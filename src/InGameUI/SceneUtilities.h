// Small helpers that build, colour and search scene objects.
#pragma once

#include "core/framework/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class Mesh;
class SceneObject;
class Texture;
struct Material;
} // namespace engine

/// How Util_SetMeshColors applies a team's two colours.
enum MeshColorMode
{
    MESH_TINT_PRIMARY,
    MESH_TINT_SECONDARY,
    MESH_COLOR_MAPS ///< Both, as the flat colour maps of the blend material.
};

/// A see-through textured square in the x/y plane, facing +z; null when the texture is missing.
Ref<engine::Mesh> Util_CreateShadowQuad(const std::string& kTextureFile, float fSize, float fAlpha);

/// Colours a mesh for a team. Tints start from the authored colours each time, so they never compound.
void Util_SetMeshColors(const Color& kPrimary, engine::Mesh* pkMesh, const Color& kSecondary, int iMode,
                        int iSlot);

/// Loads a texture and hands it to Util_SetBaseTexture. A unique one bypasses the cache.
void Util_ApplyTexture(bool bUnique, const std::string& kTextureFile, engine::SceneObject* pkObject);

/// Replaces the picture of a textured object: the blend material's fifth map, or else the base map.
void Util_SetBaseTexture(engine::SceneObject* pkObject, Ref<engine::Texture> spTexture);

/// The first object below the node, depth first, whose name contains the text in any case.
engine::SceneObject* Util_FindChildByName(engine::SceneObject* pkNode, std::string_view kText);

/// The material of the object, or of the first mesh below it; null when there is none.
engine::Material* Util_FindMaterial(engine::SceneObject* pkObject);

std::array<std::uint8_t, 4> Util_ColorToRGBA(const Color& kColor);
