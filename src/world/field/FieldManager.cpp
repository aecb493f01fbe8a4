/*
 * Loads the scenes of one field folder, sorts their nodes into roles, and each frame updates the
 * parts that move or fade. Initialize reads the config first, because it names the files, and then
 * fills the group pointers, end meshes, update list, fading meshes and sound emitters from the
 * field scene. Those are plain pointers into a scene graph that m_spFieldScene keeps alive, so
 * they must be dropped together with it, as Terminate does. Update then works from the lists alone
 * and does not search the scene again.
 */
#include "world/field/FieldManager.h"

#include "InGameUI/SceneUtilities.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/framework/SceneUtil.h"
#include "engine/base/Text.h"
#include "engine/collision/PickIndex.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "match/TeamConfiguration.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ParticleManager.h"
#include "world/field/FieldConfig.h"

#include <algorithm>

namespace
{
// Used when no TransLevel of zero or more applies. From 1.0 down to 0.3 the alpha moves by 0.7 /
// 12, about 0.058 a call.
constexpr float DEFAULT_FADE_LEVEL = 0.3f;
constexpr float DEBUG_PILLAR_SCALE = 2.0f;

// A failed load leaves spScene null, whatever it held before.
bool LoadScene(const std::string& kFile, Ref<engine::Node>& spScene)
{
    spScene = QmFileLoader::LoadNIF(kFile);
    if (spScene)
        spScene->Update(0.0f);
    return spScene;
}

// An empty name counts as success and leaves spScene as it was, so users of an optional scene must
// expect null. A file that is named but does not load is still a failure.
bool LoadOptionalScene(const std::string& kFile, Ref<engine::Node>& spScene)
{
    return kFile.empty() || LoadScene(kFile, spScene);
}

bool IsTagged(const engine::SceneObject& kObject, const char* pcTag)
{
    bool bTagged = false;
    Util_ExtractBooleanExtraData(&kObject, pcTag, bTagged);
    return bTagged;
}

// The first match wins, ignoring case; null when no mesh name contains the text.
engine::Mesh* FindMeshContaining(engine::Node& kGroup, const char* pcText)
{
    const std::vector<engine::Mesh*> kMeshes = kGroup.FindAll<engine::Mesh>();
    const auto kFound = std::ranges::find_if(kMeshes, [&](const engine::Mesh* pkMesh)
                                             { return engine::ContainsNoCase(pkMesh->GetName(), pcText); });
    return kFound != kMeshes.end() ? *kFound : nullptr;
}

std::vector<engine::Mesh*> FindMeshesOfGroup(engine::Node& kScene, const std::string& kName)
{
    engine::Node* pkGroup = kScene.Find<engine::Node>(kName);
    return pkGroup ? pkGroup->FindAll<engine::Mesh>() : std::vector<engine::Mesh*>();
}
} // namespace

// Defined here rather than in the header, which only forward-declares FieldConfig and PickIndex;
// unique_ptr needs the complete types to destroy them.
FieldManager::FieldManager() = default;
FieldManager::~FieldManager() = default;
FieldManager& FieldManager::operator=(FieldManager&&) = default;

// Expects a new or terminated manager: the update, fading and emitter lists are appended to, not
// cleared. A false return leaves whatever was loaded by then in place.
bool FieldManager::Initialize(const std::string& kFieldFolder)
{
    m_pkConfig = std::make_unique<FieldConfig>(kFieldFolder);
    if (!LoadScene(m_pkConfig->fieldFile, m_spFieldScene))
        return false;
    ClassifyFieldGroups();
    if (!LoadSurroundings())
        return false;
    CreatePicks();
    CreateFirstDownOverlayMesh(kFieldFolder);
    // A field without all of its boundary flags cannot be measured, so it fails to load like a missing scene.
    if (!ParseBoundaries())
        return false;
    // Needs the AI group that ClassifyFieldGroups found.
    CreateDebugPillars();
    if (!FindTaggedNodes(*m_spFieldScene, {}))
        QM_REPORT("Errors found during tagged node check--see log.\n");
    FindSoundEmitters();

    m_bFogPending = true;
    ParticleManager::GetInstance()->LoadEffectsForField(kFieldFolder);
    EffectManager::GetInstance()->LoadEffectsForField(kFieldFolder);
    ParticleManager::InitializeFieldParticleGroup(m_spFieldScene);
    return true;
}

// Assigning a fresh manager releases the scenes and clears the pointers into them in one go. The
// config goes too, so GetConfig and GetWelcomeDelay must wait for the next Initialize.
void FieldManager::Terminate()
{
    *this = FieldManager();
}

bool FieldManager::LoadSurroundings()
{
    // Stops at the first failure. The collision scene is the one that may not be left out, hence
    // LoadScene.
    return LoadOptionalScene(m_pkConfig->skyFile, m_spSkyScene) &&
           LoadOptionalScene(m_pkConfig->lightingFile, m_spLightingScene) &&
           LoadOptionalScene(m_pkConfig->characterLightingFile, m_spCharacterLightingScene) &&
           LoadOptionalScene(m_pkConfig->waterFile, m_spWaterScene) &&
           LoadScene(m_pkConfig->collisionFile, m_spCollisionScene);
}

void FieldManager::ClassifyFieldGroups()
{
    m_pkAIGroup = m_spFieldScene->FindByName("QmAI_Group");
    if (QM_ASSERT_IN("FieldManager::Initialize", m_pkAIGroup, "pkAvObj"))
        m_pkAIGroup->SetHidden(false);
    if (engine::SceneObject* pkSources = m_spFieldScene->FindByName("_QmSrcMoGrp"))
        pkSources->SetHidden(true);

    // "parkDO_05" gives the key "DO_05" and the prefix "park", so the flags are sought under
    // "parknorthFlags_gr". With several such groups the last one sets the prefix.
    std::string kFlagPrefix;
    for (const Ref<engine::SceneObject>& spChild : m_spFieldScene->GetChildren())
    {
        engine::Node* pkGroup = spChild->AsNode();
        if (!pkGroup)
            continue;
        const std::string kName = engine::ToUpper(pkGroup->GetName());
        if (const size_t uiKey = kName.find("DO"); uiKey != std::string::npos)
        {
            // Keys sort as text, so "DO_10" comes before "DO_2" and numbers need equal width. On a
            // duplicate key the first group stays.
            m_kRenderGroups.emplace(kName.substr(uiKey), pkGroup);
            // The key ignores case but the prefix does not: "parkDo_05" still gets a key, yet
            // leaves the prefix empty.
            const size_t uiAsAuthored = pkGroup->GetName().find("DO");
            kFlagPrefix = uiAsAuthored != std::string::npos ? pkGroup->GetName().substr(0, uiAsAuthored) : "";
        }
        AssignGroupRoles(*pkGroup);
    }
    m_kNorthEnd.kFlagMeshes = FindMeshesOfGroup(*m_spFieldScene, kFlagPrefix + "northFlags_gr");
    m_kSouthEnd.kFlagMeshes = FindMeshesOfGroup(*m_spFieldScene, kFlagPrefix + "southFlags_gr");
}

void FieldManager::AssignGroupRoles(engine::Node& kGroup)
{
    const auto IsNamed = [&](const char* pcRole) { return engine::ContainsNoCase(kGroup.GetName(), pcRole); };
    if (IsNamed("Logo") || IsNamed("Endzone"))
    {
        // The member pointer lets the same two lines fill either role; a name with both words
        // counts as a logo.
        engine::Mesh* End::*ppkMesh = IsNamed("Logo") ? &End::pkLogo : &End::pkEndZone;
        m_kNorthEnd.*ppkMesh = FindMeshContaining(kGroup, "north");
        m_kSouthEnd.*ppkMesh = FindMeshContaining(kGroup, "south");
    }
    // These tests do not exclude each other, so one group can hold several roles, besides its
    // draw-order key.
    if (IsNamed("CHAR"))
        m_pkCharacterGroup = &kGroup;
    if (IsNamed("HADES"))
        m_pkHadesGroup = &kGroup;
    if (IsNamed("HEAVEN"))
        m_pkHeavenGroup = &kGroup;
}

// The search state is passed by value, so what a node sets reaches its descendants but not its
// siblings. False means that some fading mesh below has an opaque blend mode.
bool FieldManager::FindTaggedNodes(engine::SceneObject& kObject, TagSearch kSearch)
{
    // Only the topmost tagged object of a branch is listed; its update is taken to cover its
    // children, which would otherwise run twice a frame.
    if (!kSearch.bInsideUpdated && IsTagged(kObject, "UpdateMe"))
    {
        m_kUpdateList.push_back(&kObject);
        kSearch.bInsideUpdated = true;
    }

    bool bSound = true;
    kSearch.bInsideTransparent = kSearch.bInsideTransparent || IsTagged(kObject, "TransparentMe");
    if (kSearch.bInsideTransparent)
    {
        // A level set higher up carries down until a deeper TransLevel replaces it. The starting
        // -1 marks "none given", so an explicit 0 is kept and fades the mesh out entirely.
        Util_ExtractFloatExtraData(&kObject, "TransLevel", kSearch.fLevel);
        if (engine::Mesh* pkMesh = kObject.AsMesh())
        {
            m_kFadingMeshes.push_back({pkMesh, kSearch.fLevel < 0.0f ? DEFAULT_FADE_LEVEL : kSearch.fLevel});
            // Starts solid; UpdateTransparentNodes then moves the alpha between 1 and the level.
            pkMesh->GetMaterial().alpha = 1.0f;
            bSound = pkMesh->GetMaterial().blend != engine::BlendMode::Opaque;
        }
    }

    if (const engine::Node* pkNode = kObject.AsNode())
    {
        // The &= does not short-circuit, so the remaining children are still searched after an
        // error.
        for (const Ref<engine::SceneObject>& spChild : pkNode->GetChildren())
            bSound &= FindTaggedNodes(*spChild, kSearch);
    }
    return bSound;
}

void FieldManager::FindSoundEmitters()
{
    engine::SceneObject* pkGroup = m_spFieldScene->FindByName("QmSoundGroup");
    if (!pkGroup || !QM_ASSERT_AS(pkGroup->AsNode(), "pkSoundGroupNode"))
        return;

    pkGroup->SetHidden(true);
    for (const Ref<engine::SceneObject>& spChild : pkGroup->AsNode()->GetChildren())
    {
        if (spChild->GetExtraData().Find("SoundName"))
            m_kSoundEmitters.push_back(spChild.Get());
    }
}

// Searches the scene on each call, and needs it loaded. Null when the group is absent or is not a
// node.
engine::Node* FieldManager::GetNPCGroup() const
{
    constexpr const char* NAME = "QmNPC_Group";

    engine::SceneObject* pkGroup = m_spFieldScene->FindByName(NAME);
    if (pkGroup && !pkGroup->AsNode())
        QM_REPORT("NPC Group Node '%s' exists but is not an NiNode\n", NAME);
    return pkGroup ? pkGroup->AsNode() : nullptr;
}

float FieldManager::GetWelcomeDelay() const
{
    return m_pkConfig->welcomeDelay;
}

void FieldManager::Update(float fTime)
{
    for (engine::Node* pkScene : {m_spWaterScene.Get(), m_spSkyScene.Get()})
    {
        if (pkScene)
            pkScene->Update(fTime);
    }
    // The field scene is not updated as a whole; only its tagged branches are.
    for (engine::SceneObject* pkObject : m_kUpdateList)
        pkObject->Update(fTime);
    // The exchange makes this happen once per load, on the first update, so later changes to the
    // default fog are not overwritten. A negative distance becomes 0.
    if (std::exchange(m_bFogPending, false))
        engine::GetDefaultFog() = {m_pkConfig->fogEnabled, m_pkConfig->fogColor,
                                   std::max(m_pkConfig->fogDistance, 0.0f)};
    // Fading counts calls, not seconds, so fTime is not passed on.
    UpdateTransparentNodes();
}

void FieldManager::ApplyTeamEndZone(const TeamConfiguration& kTeam, bool bNorthEnd)
{
    const UI_OutputData::TeamData& kColors = kTeam.GetTeamData();
    const auto Paint = [&](engine::Mesh* pkMesh, MeshColorMode eMode) {
        Util_SetMeshColors(kColors.m_kPrimaryColor, pkMesh, kColors.m_kSecondaryColor, eMode,
                           kColors.m_eSide);
    };

    const End& kEnd = GetEnd(bNorthEnd);
    if (kEnd.pkLogo && kTeam.GetEndZoneLogo())
        Util_SetBaseTexture(kEnd.pkLogo, kTeam.GetEndZoneLogo());
    Paint(kEnd.pkLogo, MESH_COLOR_MAPS);
    Paint(kEnd.pkEndZone, MESH_TINT_PRIMARY);
    // A flag with a control map is coloured through its maps; one without gets the plain primary
    // tint.
    for (engine::Mesh* pkFlag : kEnd.kFlagMeshes)
        Paint(pkFlag, pkFlag->GetMaterial().shaderMaps[engine::Material::CONTROL_MAP] ? MESH_COLOR_MAPS
                                                                                      : MESH_TINT_PRIMARY);
}

void FieldManager::CreateDebugPillars()
{
    const Ref<engine::Node> spPillar = QmFileLoader::LoadNIF("DebugStuff/DbRedPillar.nif", false);
    if (!spPillar || !m_pkAIGroup || !m_pkAIGroup->AsNode())
        return;

    // The group stays hidden; show it from a debugger to see what the camera is framing.
    const auto spGroup = MakeRef<engine::Node>("DebugPillars");
    spGroup->SetHidden(true);
    m_pkAIGroup->AsNode()->AttachChild(spGroup);
    // Scaled before the cloning, so that the copies take the size over.
    spPillar->SetScale(DEBUG_PILLAR_SCALE);
    for (int iPillar = 0; iPillar < NUM_DEBUG_PILLARS; ++iPillar)
        spGroup->AttachChild(m_kDebugPillars.emplace_back(spPillar->CloneObject()));
}

// Without the pillar model the list is empty and the call does nothing. The index must not be
// negative.
void FieldManager::ShowDebugPillar(int iIndex, const Vec3& kPosition)
{
    if (iIndex >= std::ssize(m_kDebugPillars))
        return;
    m_kDebugPillars[iIndex]->SetHidden(false);
    m_kDebugPillars[iIndex]->SetTranslate(kPosition);
    m_kDebugPillars[iIndex]->UpdateTransforms();
}

void FieldManager::HideDebugPillars()
{
    for (const Ref<engine::SceneObject>& spPillar : m_kDebugPillars)
        spPillar->SetHidden(true);
}
