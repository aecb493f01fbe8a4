/*
 * Builds one textured square for blobs and one for rings, clones them for each new shadow, and
 * keeps the shadows in a list and their nodes in three groups. Each Update places the nodes from
 * the ground points that the shadows stored, then updates the groups, so new places count in the
 * same frame. Initialize must run before CreateShadow, which needs the main group.
 */
#include "world/ShadowManager.h"

#include "core/framework/QmFileLoader.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "world/Shadow.h"

namespace
{
constexpr float BLOB_ALPHA = 0.6f;

// A null node, or one in another group, is left alone. A shadow thus passes from Hades to Heaven
// only by way of the main group.
void Move(engine::Node* pkShadow, const engine::Node* pkFrom, engine::Node& kTo)
{
    if (pkShadow && pkShadow->GetParent() == pkFrom)
        kTo.AttachChild(pkShadow);
}

// Each shadow needs meshes of its own, because it hides and colours them by itself.
Ref<engine::Mesh> CloneTemplate(const engine::Mesh* pkTemplate)
{
    return pkTemplate ? engine::Clone(*pkTemplate) : nullptr;
}
} // namespace

ShadowManager::ShadowManager(float fCameraOffset) : m_fCameraOffset(fCameraOffset) {}

ShadowManager::~ShadowManager() = default;

bool ShadowManager::Initialize()
{
    m_spMainGroup = MakeRef<engine::Node>();
    m_spHadesGroup = MakeRef<engine::Node>();
    m_spHeavenGroup = MakeRef<engine::Node>();
    // A missing texture does not fail the start: the template stays null, and shadows are then
    // made without that mesh.
    m_spShadowTemplate = LoadShadowTemplate("Cursors\\Shadow.NIF", 1.0f, BLOB_ALPHA);
    m_spRingTemplate = LoadShadowTemplate("Cursors\\Select_Ring.NIF", 1.0f, 1.0f);
    return true;
}

void ShadowManager::Update(const Vec3& kCameraPosition, float fTime)
{
    for (const Ref<Shadow>& spShadow : m_kShadows)
    {
        const Vec3& kGround = spShadow->GetPosition();
        // Worked out from the ground point each time, so the offset does not pile up. With the
        // camera straight above and an offset of 5, the shadow lies 5 above its ground point.
        spShadow->GetNode()->SetTranslate(kGround +
                                          engine::Normalize(kCameraPosition - kGround) * m_fCameraOffset);
    }
    m_spMainGroup->Update(fTime);
    m_spHadesGroup->Update(fTime);
    m_spHeavenGroup->Update(fTime);
}

void ShadowManager::Terminate()
{
    m_kShadows.clear();
    m_spShadowTemplate = m_spRingTemplate = nullptr;
    m_spMainGroup = m_spHadesGroup = m_spHeavenGroup = nullptr;
}

// The list shares ownership with the caller, so a shadow lives at least until Terminate, even if
// the caller lets go of it.
Ref<Shadow> ShadowManager::CreateShadow(float fSize, bool bWithRing)
{
    const auto spShadow = MakeRef<Shadow>(CloneTemplate(m_spShadowTemplate),
                                          bWithRing ? CloneTemplate(m_spRingTemplate) : nullptr, fSize);
    m_kShadows.push_back(spShadow);
    m_spMainGroup->AttachChild(spShadow->GetNode());
    return spShadow;
}

void ShadowManager::MoveShadowToHades(engine::Node* pkShadow)
{
    Move(pkShadow, m_spMainGroup, *m_spHadesGroup);
}

void ShadowManager::MoveShadowFromHades(engine::Node* pkShadow)
{
    Move(pkShadow, m_spHadesGroup, *m_spMainGroup);
}

void ShadowManager::MoveShadowToHeaven(engine::Node* pkShadow)
{
    Move(pkShadow, m_spMainGroup, *m_spHeavenGroup);
}

void ShadowManager::MoveShadowFromHeaven(engine::Node* pkShadow)
{
    Move(pkShadow, m_spHeavenGroup, *m_spMainGroup);
}

Ref<engine::Mesh> ShadowManager::LoadShadowTemplate(const std::string& kTextureFile, float fSize,
                                                    float fAlpha)
{
    const Ref<engine::Texture> spTexture = QmFileLoader::LoadTexture(kTextureFile);
    if (!spTexture)
        return nullptr;

    engine::Geometry kSquare;
    kSquare.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    // The texture's u runs along x and its v along z, centred on the origin: corner (0, 0) lands
    // at (-0.5, 0, -0.5) for a size of 1.
    for (const Vec2& kCorner : kSquare.uvs)
        kSquare.positions.push_back(fSize * Vec3(kCorner.x - 0.5f, 0.0f, kCorner.y - 0.5f));
    // Wound so that both triangles face up, which gives ComputeNormals a normal along +y.
    kSquare.indices = {0, 2, 3, 0, 3, 1};
    kSquare.ComputeNormals();

    const auto spMesh = MakeRef<engine::Mesh>("Shadow", std::move(kSquare));
    engine::Material& kMaterial = spMesh->GetMaterial();
    kMaterial.baseMap = spTexture;
    kMaterial.wrap = engine::TextureWrap::Clamp;
    // With no light reflected, the colour comes from the emissive part, which Shadow sets with
    // each change of look.
    kMaterial.ambient = kMaterial.diffuse = engine::BLACK;
    kMaterial.alpha = fAlpha;
    kMaterial.blend = engine::BlendMode::Alpha;
    // Keeps the see-through square from hiding what is drawn behind it later, such as an
    // overlapping shadow.
    kMaterial.depthWrite = false;
    return spMesh;
}
