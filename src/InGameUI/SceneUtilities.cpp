/*
 * Builds shadow squares and changes the colours and textures of meshes that are already in a
 * scene. The colouring keeps its own memory in the material's extra data, which lets a mesh be
 * coloured again and again. Loading goes through QmFileLoader, and a texture that fails to load
 * leaves the object as it was or gives no square. The functions that take an object accept null
 * and then do nothing or return null.
 */
#include "InGameUI/SceneUtilities.h"

#include "core/framework/QmFileLoader.h"
#include "engine/base/Text.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

namespace
{
constexpr int FLAT_MAP_SIDE = 8;
constexpr int PRIMARY_COLOR_MAP = 2;
constexpr int SECONDARY_COLOR_MAP = 1;

std::vector<float> ToFloats(const Color& kColor)
{
    return {kColor.r, kColor.g, kColor.b};
}

/// The colour kept under a name; the first time, the one given.
Color KeepOriginal(engine::ExtraData& kData, const char* pcName, const Color& kCurrent)
{
    // Only a list of three floats counts as a kept colour; anything else under the name is
    // overwritten. With a kept 0.8, a tint of 0.5 gives 0.4 and a later tint of 0.25 gives 0.2,
    // not 0.1.
    const auto* pkKept = kData.Get<std::vector<float>>(pcName);
    if (pkKept && pkKept->size() == 3)
        return {(*pkKept)[0], (*pkKept)[1], (*pkKept)[2]};
    kData.Set(pcName, ToFloats(kCurrent));
    return kCurrent;
}

void FillShaderMap(engine::Material& kMaterial, int iMap, const Color& kColor)
{
    // Replaces a map that is there and never adds one, so a material without colour maps keeps its
    // look.
    if (kMaterial.shaderMaps[iMap])
        kMaterial.shaderMaps[iMap] = MakeRef<engine::Texture>(
            engine::Image::Filled(FLAT_MAP_SIDE, FLAT_MAP_SIDE, Util_ColorToRGBA(kColor)));
}
} // namespace

Ref<engine::Mesh> Util_CreateShadowQuad(const std::string& kTextureFile, float fSize, float fAlpha)
{
    Ref<engine::Texture> spTexture = QmFileLoader::LoadTexture(kTextureFile);
    if (!spTexture)
        return nullptr;

    const float fHalf = fSize / 2.0f;
    engine::Geometry kSquare;
    kSquare.positions = {
        {-fHalf, fHalf, 0.0f}, {fHalf, fHalf, 0.0f}, {-fHalf, -fHalf, 0.0f}, {fHalf, -fHalf, 0.0f}};
    kSquare.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    // Both triangles run counter-clockwise as seen from +z, which makes the computed normals face
    // that way.
    kSquare.indices = {0, 2, 3, 0, 3, 1};
    kSquare.ComputeNormals();

    auto spMesh = MakeRef<engine::Mesh>("Shadow", std::move(kSquare));
    engine::Material& kMaterial = spMesh->GetMaterial();
    kMaterial.baseMap = std::move(spTexture);
    kMaterial.wrap = engine::TextureWrap::Clamp;
    kMaterial.depthTest = false;
    kMaterial.depthWrite = false;
    kMaterial.blend = engine::BlendMode::Alpha;
    // With black ambient and diffuse and white emissive, the scene's lights have no effect on the
    // square.
    kMaterial.ambient = engine::BLACK;
    kMaterial.diffuse = engine::BLACK;
    kMaterial.emissive = engine::WHITE;
    kMaterial.alpha = fAlpha;
    return spMesh;
}

void Util_SetMeshColors(const Color& kPrimary, engine::Mesh* pkMesh, const Color& kSecondary, int iMode,
                        int iSlot)
{
    if (!pkMesh)
        return;
    engine::Material& kMaterial = pkMesh->GetMaterial();
    kMaterial.apply = engine::ApplyMode::Modulate;

    if (iMode >= MESH_COLOR_MAPS)
    {
        // The slot only names the record of the colours, such as P0 and S0 for slot 0. The maps
        // filled below are the same for every slot.
        kMaterial.extraData.Set("P" + std::to_string(iSlot), ToFloats(kPrimary));
        kMaterial.extraData.Set("S" + std::to_string(iSlot), ToFloats(kSecondary));
        FillShaderMap(kMaterial, PRIMARY_COLOR_MAP, kPrimary);
        FillShaderMap(kMaterial, SECONDARY_COLOR_MAP, kSecondary);
        return;
    }

    // Any mode below MESH_COLOR_MAPS other than the primary tint takes the secondary colour.
    const Color& kTint = iMode == MESH_TINT_PRIMARY ? kPrimary : kSecondary;
    kMaterial.ambient = KeepOriginal(kMaterial.extraData, "OA", kMaterial.ambient) * kTint;
    kMaterial.diffuse = KeepOriginal(kMaterial.extraData, "OD", kMaterial.diffuse) * kTint;
}

void Util_ApplyTexture(bool bUnique, const std::string& kTextureFile, engine::SceneObject* pkObject)
{
    if (!pkObject)
        return;
    if (Ref<engine::Texture> spTexture = QmFileLoader::LoadTexture(kTextureFile, bUnique))
        Util_SetBaseTexture(pkObject, std::move(spTexture));
}

void Util_SetBaseTexture(engine::SceneObject* pkObject, Ref<engine::Texture> spTexture)
{
    engine::Mesh* pkMesh = pkObject ? pkObject->AsMesh() : nullptr;
    if (!pkMesh)
        return;
    engine::Material& kMaterial = pkMesh->GetMaterial();
    // The choice yields a reference to the slot itself, so the assignment replaces the texture
    // held there.
    Ref<engine::Texture>& spControlMap = kMaterial.shaderMaps[engine::Material::CONTROL_MAP];
    (spControlMap ? spControlMap : kMaterial.baseMap) = std::move(spTexture);
}

engine::SceneObject* Util_FindChildByName(engine::SceneObject* pkNode, std::string_view kText)
{
    // An empty text is turned away because every name contains it.
    if (!pkNode || !pkNode->AsNode() || kText.empty())
        return nullptr;
    for (const Ref<engine::SceneObject>& spChild : pkNode->AsNode()->GetChildren())
    {
        // A child is tested before its own descendants, and those before its next sibling. The
        // starting node's name is never tested.
        if (engine::ContainsNoCase(spChild->GetName(), kText))
            return spChild.Get();
        if (engine::SceneObject* pkFound = Util_FindChildByName(spChild.Get(), kText))
            return pkFound;
    }
    return nullptr;
}

engine::Material* Util_FindMaterial(engine::SceneObject* pkObject)
{
    if (!pkObject)
        return nullptr;
    const std::vector<engine::Mesh*> kMeshes = pkObject->FindAll<engine::Mesh>();
    return kMeshes.empty() ? nullptr : &kMeshes.front()->GetMaterial();
}

std::array<std::uint8_t, 4> Util_ColorToRGBA(const Color& kColor)
{
    // A team colour brighter than white or below black stays a colour, not a wrapped byte.
    const Color kScaled = glm::clamp(kColor, 0.0f, 1.0f) * 255.0f;
    // The cast cuts off the fraction: 0.5 becomes 127.5 and then 127. Alpha is always full.
    return {static_cast<std::uint8_t>(kScaled.r), static_cast<std::uint8_t>(kScaled.g),
            static_cast<std::uint8_t>(kScaled.b), UINT8_MAX};
}
