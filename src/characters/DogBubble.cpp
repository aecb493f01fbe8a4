/*
 * Loads the bubble scene once into a set of templates and hangs clones of them over a dog's head.
 * Each bubble holds the set by shared pointer and the static keeps only a weak one, so the set
 * goes with its last user and the next bubble loads it afresh. A change of icon goes through
 * Replace, which swaps the clone and stacks the icons again. Icons and visibility are separate:
 * the node can be hidden with icons in it. A template that the scene lacks is null and leaves its
 * icon out.
 */
#include "characters/DogBubble.h"

#include "core/framework/QmFileLoader.h"
#include "engine/base/Text.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"

namespace
{
constexpr float ICON_SIZE = 85.0f;
constexpr float ICON_ALPHA = 0.9f;
constexpr float LOWER_ICON_HEIGHT = 92.1f;
constexpr float UPPER_ICON_HEIGHT = 183.2f;
constexpr int SHAPES_PER_TREAT = 3;
constexpr float HELD_TREAT_SCALE = 0.5f;
constexpr float PULSE_SWELL = 0.11f;
constexpr float PULSE_ALPHA = 2.0f * 0.843f;

/// The icons hide behind scenery, and their clear parts hide nothing.
void CutOut(engine::Mesh& kMesh)
{
    engine::Material& kMaterial = kMesh.GetMaterial();
    kMaterial.depthTest = kMaterial.depthWrite = true;
    kMaterial.alphaCutoff = 1.0f / 255.0f;
}

/// A square that faces the viewer, with the picture of a mesh of the scene; null when that is missing.
Ref<engine::SceneObject> CreateMaterialQuad(const std::string& kSourceName, engine::Node& kScene)
{
    const engine::Mesh* pkSource = kScene.Find<engine::Mesh>(kSourceName);
    // A bubble scene that lacks this picture leaves its icon out, as a missing scene leaves them all.
    if (!pkSource)
        return nullptr;

    constexpr float HALF = ICON_SIZE / 2.0f;
    engine::Geometry kSquare;
    // The corners run top left, top right, bottom left, bottom right, with v counted downward.
    // Both triangles go counter-clockwise seen from +z; turning one round would flip its computed
    // normal.
    kSquare.positions = {{-HALF, HALF, 0.0f}, {HALF, HALF, 0.0f}, {-HALF, -HALF, 0.0f}, {HALF, -HALF, 0.0f}};
    kSquare.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    kSquare.indices = {0, 2, 3, 0, 3, 1};
    kSquare.ComputeNormals();

    const Ref<engine::Mesh> spQuad = MakeRef<engine::Mesh>("Shadow", std::move(kSquare));
    engine::Material& kMaterial = spQuad->GetMaterial();
    kMaterial.baseMap = pkSource->GetMaterial().baseMap;
    kMaterial.wrap = engine::TextureWrap::Clamp;
    kMaterial.blend = engine::BlendMode::Alpha;
    kMaterial.alpha = ICON_ALPHA;
    kMaterial.lit = false;
    CutOut(*spQuad);
    return spQuad;
}

Ref<engine::SceneObject> CopyTreatGroup(const char* pcKind, engine::Node& kScene)
{
    const engine::SceneObject* pkGroup = kScene.FindByName(engine::Format("Treat_%s_group", pcKind));
    // A treat that the bubble scene lacks gets no icon, as a missing scene gives none.
    if (!pkGroup)
        return nullptr;

    const Ref<engine::SceneObject> spGroup = pkGroup->CloneObject();
    for (int iShape = 1; iShape <= SHAPES_PER_TREAT; ++iShape)
    {
        auto* pkShape = spGroup->Find<engine::Mesh>(engine::Format("Treat_%s_0%dShape", pcKind, iShape));
        // A group short of a shape shows the shapes it has.
        if (!pkShape)
            continue;
        pkShape->SetHidden(false);
        pkShape->GetParent()->SetHidden(false);
        CutOut(*pkShape);
    }
    return spGroup;
}
} // namespace

struct DogBubble::Templates
{
    /// The set that exists while any dog does.
    static std::weak_ptr<const Templates>& GetShared()
    {
        static std::weak_ptr<const Templates> s_wpShared;
        return s_wpShared;
    }

    static std::shared_ptr<const Templates> Get()
    {
        // Locked into a local shared pointer first: the static weak one would not keep a new set
        // alive until it is returned.
        std::shared_ptr<const Templates> spTemplates = GetShared().lock();
        if (!spTemplates)
            GetShared() = spTemplates = std::make_shared<Templates>();
        return spTemplates;
    }

    Templates()
    {
        const Ref<engine::Node> spScene = QmFileLoader::LoadNIF("HUD\\Master_bubble.nif");
        if (!spScene)
            return;
        engine::Node& kScene = *spScene;
        spBall = CreateMaterialQuad("Ball_Material_MeshShape", kScene);
        // The order must be that of TreatKind, because the bubble picks an icon by using the kind
        // as index. Slots without an entry stay null.
        aspHeld = {CreateMaterialQuad("Treat_focus1_Material_MeshShape", kScene),
                   CopyTreatGroup("BOOST", kScene), CopyTreatGroup("ARF", kScene),
                   CopyTreatGroup("POWER", kScene)};
        // Plain quads for all four kinds, since Pulse works only on an icon that is itself a mesh.
        aspActive = {CreateMaterialQuad("Treat_focus_active_Material_MeshShape", kScene),
                     CreateMaterialQuad("Treat_boost_active_Material_MeshShape", kScene),
                     CreateMaterialQuad("Treat_arf_active_Material_MeshShape", kScene),
                     CreateMaterialQuad("Treat_power_active_Material_MeshShape", kScene)};
    }

    Ref<engine::SceneObject> spBall;
    /// By TreatKind; TREAT_NONE has no icon.
    std::array<Ref<engine::SceneObject>, NUM_TREAT_KINDS + 1> aspHeld;
    std::array<Ref<engine::SceneObject>, NUM_TREAT_KINDS + 1> aspActive;
};

std::vector<Ref<engine::SceneObject>> DogBubble::CopyIcons()
{
    std::vector<Ref<engine::SceneObject>> kCopies;
    // Locks the shared set instead of calling Get, so that asking for copies never loads the
    // scene.
    const std::shared_ptr<const Templates> spTemplates = Templates::GetShared().lock();
    if (!spTemplates)
        return kCopies;
    std::vector<const engine::SceneObject*> kIcons{spTemplates->spBall};
    for (const auto* pkList : {&spTemplates->aspHeld, &spTemplates->aspActive})
    {
        for (const Ref<engine::SceneObject>& spIcon : *pkList)
            kIcons.push_back(spIcon);
    }
    for (const engine::SceneObject* pkIcon : kIcons)
    {
        if (pkIcon)
            kCopies.push_back(pkIcon->CloneObject());
    }
    return kCopies;
}

DogBubble::DogBubble(engine::Node& kDogRoot)
    : m_spTemplates(Templates::Get()), m_spNode(MakeRef<engine::Node>("Bubble"))
{
    m_spNode->SetBillboard(engine::Billboard::FaceCamera);
    kDogRoot.AttachChild(m_spNode);
}

DogBubble::~DogBubble() = default;

void DogBubble::Place(const Vec3& kMouth)
{
    // The translation is relative to the dog's root, so the mouth is taken from the world into the
    // root's space.
    m_spNode->SetTranslate(m_spNode->GetParent()->GetWorldTransform().Inverted() * kMouth);
}

void DogBubble::Replace(Ref<engine::SceneObject>& spIcon, const engine::SceneObject* pkTemplate)
{
    // Detached before the pointer is overwritten; after that the old clone would stay in the node
    // with nothing here to remove it.
    if (spIcon)
        spIcon->Detach();
    spIcon = pkTemplate ? pkTemplate->CloneObject() : nullptr;
    m_spNode->AttachChild(spIcon);
    // Done after either icon changes, because the ball moves the treat: 92.1 up when alone, 183.2
    // above a ball.
    StackIcons();
}

void DogBubble::StackIcons()
{
    if (m_spBallIcon)
        m_spBallIcon->SetTranslate(engine::UNIT_Y * LOWER_ICON_HEIGHT);
    if (m_spTreatIcon)
        m_spTreatIcon->SetTranslate(engine::UNIT_Y * (m_spBallIcon ? UPPER_ICON_HEIGHT : LOWER_ICON_HEIGHT));
}

void DogBubble::ShowBallIcon(bool bShow)
{
    if (bShow != IsBallIconShown())
        Replace(m_spBallIcon, bShow ? m_spTemplates->spBall.Get() : nullptr);
    if (bShow)
        m_spNode->SetHidden(false);
}

void DogBubble::Hide()
{
    m_spNode->SetHidden(true);
}

bool DogBubble::IsShown() const
{
    return !m_spNode->IsHidden();
}

void DogBubble::ShowHeldTreat(TreatKind eKind)
{
    Replace(m_spTreatIcon, m_spTemplates->aspHeld[eKind]);
    // Hides the whole node, so with TREAT_NONE a ball icon disappears as well, though it stays
    // attached.
    m_spNode->SetHidden(eKind == TREAT_NONE);
    m_bAnimating = false;
    if (!m_spTreatIcon)
        return;
    m_spTreatIcon->SetScale(HELD_TREAT_SCALE);
    m_spTreatIcon->StopAnimations();
}

void DogBubble::ShowActiveTreat(TreatKind eKind)
{
    Replace(m_spTreatIcon, m_spTemplates->aspActive[eKind]);
}

void DogBubble::AnimateHeldTreat(bool bAnimate, float fTime)
{
    // Acts only when the wish changes, so a call in every frame does not restart the animation.
    // Without an icon the first test ends the line and the flag keeps its value.
    if (!m_spTreatIcon || std::exchange(m_bAnimating, bAnimate) == bAnimate)
        return;
    if (bAnimate)
        m_spTreatIcon->StartAnimations(fTime);
    else
        m_spTreatIcon->StopAnimations();
}

void DogBubble::Pulse(float fWave)
{
    if (engine::Mesh* pkIcon = m_spTreatIcon ? m_spTreatIcon->AsMesh() : nullptr)
    {
        // A wave of -1 gives scale 1.0 and alpha 0.686, a wave of 1 gives 1.22 and 2.686; alpha
        // passes 1 from a wave of -0.686 on.
        pkIcon->SetScale(1.0f + PULSE_SWELL * (1.0f + fWave));
        pkIcon->GetMaterial().alpha = fWave + PULSE_ALPHA;
    }
}
