/*
 * Places, colours and hides the pointers of the controllers, and tells the HUD where to mark
 * characters who are out of view. Initialize hangs the actor's model under a billboard node and
 * looks up two materials in it; Update then moves the billboard, recolours those materials and
 * settles last whether anything is shown. Both kinds of cursor find their character through the
 * controller's number and judge the play by its state. The off-screen kind draws nothing itself
 * and passes a screen position to the HUD.
 */
#include "InGameUI/hud/Cursors.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/SceneUtilities.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/hud/CursorManager.h"
#include "InGameUI/hud/HUD.h"
#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/animation/Actor.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/Shadow.h"
#include "world/ShadowManager.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>

namespace
{
/// The actor's sequences, by CursorMode.
constexpr std::array MODE_SEQUENCES = {0, 3, 4};

constexpr float HOVER_HEIGHT = 100.0f;
constexpr float SHADOW_SIZE = 75.0f;
constexpr float SHADOW_ALPHA = 0.6f;
constexpr float WAITING_ALPHA = 0.4f;
constexpr float PULSE_STEPS = 10.0f;

/// Ahead of the camera, above it, and at most this far to the side.
constexpr Vec3 CAMERA_OFFSET(500.0f, 90.0f, 120.0f);
constexpr float CAMERA_SCALE = 0.5f;

// The home team is asked first, then the away team; the result is null when the controller plays
// nobody in either.
const Character* GetPlayedCharacter(int iController)
{
    const Character* pkHome = IGUI::GetTeam(SIDE_HOME).GetCharacterControlledBy(iController);
    return pkHome ? pkHome : IGUI::GetTeam(SIDE_AWAY).GetCharacterControlledBy(iController);
}

/// True from that state on, for as long as the ball is live.
bool IsPlayLiveSince(PlayState eFirst)
{
    const PlayState eState = PlayManager::GetInstance()->GetState();
    // This rests on the order in which PlayState lists its values; DefenderPossession itself still
    // counts as live.
    return eState >= eFirst && eState <= PlayState::DefenderPossession;
}

void Paint(engine::Material& kMaterial, const CursorColorSet& kColors, float fAlpha)
{
    kMaterial.ambient = kColors.m_kAmbient;
    kMaterial.diffuse = kColors.m_kDiffuse;
    kMaterial.alpha = fAlpha;
    // UpdateColors later changes only the alpha and counts on this blend mode having been set.
    kMaterial.blend = engine::BlendMode::Alpha;
}
} // namespace

PointerIndicator::PointerIndicator(Ref<engine::Actor> spActor, int iController)
    : m_iController(iController), m_spActor(std::move(spActor))
{
}

PointerIndicator::~PointerIndicator() = default;

bool PointerIndicator::Initialize()
{
    m_kColors = TuningData::GetInstance()->m_kGeneral.m_kCursorData.m_akColorSets.at(m_iController);
    // Read once: the choice between field and camera placement holds for the life of this pointer.
    m_bFieldMode = InputManager::GetInstance().GetControlScheme() == CONTROL_SCHEME_POINTER;

    m_spBillboard = MakeRef<engine::Node>();
    m_spBillboard->SetBillboard(engine::Billboard::FaceCamera);
    // Stays hidden until the first Update has given it a place.
    m_spBillboard->SetHidden(true);
    // The model has to hang under the billboard before FindMaterials runs, since the names are
    // searched for from there.
    m_spBillboard->AttachChild(m_spActor->GetModel());
    m_spActor->SetTarget(MODE_SEQUENCES.front());
    FindMaterials();

    WorldManager* pkWorld = WorldManager::GetInstance();
    pkWorld->AttachCursorToWorld(m_spBillboard.Get());
    m_spBillboard->Update(0.0f);

    m_spShadow = pkWorld->GetShadowManager()->CreateShadow(SHADOW_SIZE, true);
    m_spShadow->SetRingColorSet(m_iController, false);
    for (engine::Mesh* pkMesh : m_spShadow->GetNode()->FindAll<engine::Mesh>())
        pkMesh->GetMaterial().alpha = SHADOW_ALPHA;
    return true;
}

void PointerIndicator::FindMaterials()
{
    constexpr const char* INITIALIZE = "PointerIndicator::Initialize";
    // The ring's shape is looked for first, and its pivot node serves when there is no shape of
    // that name.
    engine::SceneObject* pkRingObject = m_spBillboard->FindByName("Bone:RingShape");
    if (!pkRingObject)
        pkRingObject = m_spBillboard->FindByName("Bone:Ring_ScalePivot");
    m_pkRingMaterialProperty = Util_FindMaterial(pkRingObject);
    QM_ASSERT_IN(INITIALIZE, pkRingObject, "pkRingObject");
    if (QM_ASSERT_IN(INITIALIZE, m_pkRingMaterialProperty, "m_pkRingMaterialProperty"))
        Paint(*m_pkRingMaterialProperty, m_kColors, m_kColors.m_fArrowAlpha);

    engine::SceneObject* pkBoneObject = m_spBillboard->FindByName("Bone:Bone_ScalePivot");
    m_pkBoneMaterialProperty = Util_FindMaterial(pkBoneObject);
    QM_ASSERT_IN(INITIALIZE, pkBoneObject, "pkBoneObject");
    // The bone starts opaque, while the ring starts at the alpha from the tuning data.
    if (QM_ASSERT_IN(INITIALIZE, m_pkBoneMaterialProperty, "m_pkBoneMaterialProperty"))
        Paint(*m_pkBoneMaterialProperty, m_kColors, 1.0f);
}

void PointerIndicator::Shutdown()
{
    // Both references are made in Initialize, so that has to have run first.
    m_spBillboard->Detach();
    m_spShadow->SetVisible(false);
}

void PointerIndicator::Update(float fGameClock, float fGameStep)
{
    // An unplugged controller skips placing and colouring but still reaches the lines below, which
    // hide its pointer and shadow.
    const bool bConnected = IGUI::GetInputSystem().IsConnected(m_iController);
    if (bConnected)
    {
        if (m_bFieldMode)
            PlaceOnField(fGameClock);
        else
            PlaceBeforeCamera();

        engine::Node* pkModel = m_spActor->GetModel();
        // The turn adds up from frame to frame: a step of 0.25 adds a quarter turn. It is put on
        // the model, because the billboard above it is set to face the camera.
        pkModel->SetRotate(pkModel->GetRotate() * engine::RotationY(engine::TWO_PI * fGameStep));
        // The mode's value is the index, so the sequences must keep the order of CursorMode:
        // CHARGED is 2 and picks sequence 4.
        m_spActor->SetTarget(
            MODE_SEQUENCES[static_cast<int>(CursorManager::GetInstance()->GetCursorMode(m_iController))]);
        UpdateColors();
    }

    const bool bShown = bConnected && ShouldShow();
    m_spBillboard->SetHidden(!bShown);
    // Only PlaceOnField moves the shadow, so it is not shown with a pointer that floats before the
    // camera.
    m_spShadow->SetVisible(bShown && m_bFieldMode);
    // This comes after placing, so that the nodes are updated with this frame's position.
    m_spBillboard->Update(fGameClock);
    m_spActor->Update(fGameClock);
}

void PointerIndicator::PlaceOnField(float fGameClock)
{
    const Vec3 kPosition =
        InputManager::GetInstance().GetPointerWorldPoint(m_iController) + engine::UNIT_Y * HOVER_HEIGHT;
    m_spBillboard->SetTranslate(kPosition);

    // Starting values for the shadow: the pointed-at spot and a normal straight up. They stand
    // wherever PickTerrain leaves them unchanged.
    Vec3 kGround = kPosition - engine::UNIT_Y * HOVER_HEIGHT;
    Vec3 kNormal = engine::UNIT_Y;
    WorldManager::GetInstance()->GetFieldManager()->PickTerrain(
        nullptr, kPosition, FieldManager::PICK_STEP_HEIGHT, kGround.y, &kNormal);
    m_spShadow->Update(kGround, kNormal, fGameClock);
}

void PointerIndicator::PlaceBeforeCamera()
{
    // The pointer's x is held to -1 to 1 and scales only the sideways part of the offset: 0.5
    // gives 60 to the side, and 3 is cut to 1 and gives 120. The 500 ahead and 90 up stay the
    // same.
    const float fSide =
        std::clamp(IGUI::GetInputSystem().GetDataBuffer(m_iController).m_kPointer.x, -1.0f, 1.0f);
    const engine::Camera* pkCamera = CameraManager::GetInstance()->GetActiveCamera();
    m_spBillboard->SetTranslate(pkCamera->GetWorldTranslate() +
                                pkCamera->GetWorldRotate() * (CAMERA_OFFSET * Vec3(1.0f, 1.0f, fSide)));
    // Only this placement sets a scale; on the field the billboard keeps the one it was made with.
    m_spBillboard->SetScale(CAMERA_SCALE);
}

// The ring comes up when the quarterback has the ball, and the bone when a dog has it.
void PointerIndicator::UpdateColors()
{
    const PlayState eState = PlayManager::GetInstance()->GetState();
    // A cursor model without its ring or bone material would bring the match down here; it was reported when
    // it was set up, and that part is left as it is.
    if (m_pkRingMaterialProperty)
        m_pkRingMaterialProperty->alpha =
            eState < PlayState::QBPossession ? WAITING_ALPHA : m_kColors.m_fArrowAlpha;
    if (!m_pkBoneMaterialProperty)
        return;

    m_pkBoneMaterialProperty->alpha = eState < PlayState::ReceiverPossession ? WAITING_ALPHA : 1.0f;
    // Valid data puts the full colour back at once, even in the middle of a pulse; without it the
    // bone pulses on from the colour it has.
    if (IGUI::GetInputSystem().GetDataBuffer(m_iController).m_bValid)
        m_pkBoneMaterialProperty->diffuse = m_kColors.m_kDiffuse;
    else
        PulseBone();
}

void PointerIndicator::PulseBone()
{
    // A tenth of the way from the ambient colour to white, for each channel: an ambient of 0.5
    // gives steps of 0.05. The step goes by calls and not by time, so one sweep takes about ten
    // updates at any frame rate.
    const Color kStep = (engine::WHITE - m_kColors.m_kAmbient) / PULSE_STEPS;
    Color& kDiffuse = m_pkBoneMaterialProperty->diffuse;
    // The min and max stop the colour exactly on its end value. The equality test below needs
    // that, as plain adding could step past the end or miss it by a rounding error, and the pulse
    // would never turn round.
    kDiffuse = m_bPulsingToWhite ? glm::min(kDiffuse + kStep, engine::WHITE)
                                 : glm::max(kDiffuse - kStep, m_kColors.m_kAmbient);
    if (kDiffuse == (m_bPulsingToWhite ? engine::WHITE : m_kColors.m_kAmbient))
        m_bPulsingToWhite = !m_bPulsingToWhite;
}

bool PointerIndicator::ShouldShow() const
{
    const Character* pkCharacter = GetPlayedCharacter(m_iController);
    if (!pkCharacter || CameraManager::GetInstance()->IsMayaCameraActive())
        return false;
    // While the interface shows its own cursor for this controller, the one in the scene gives
    // way.
    if (IGUI::UIManager::GetInstance()->IsCursorShown(m_iController))
        return false;

    // The quarterback is not led by the bone while he is looking for a receiver.
    const bool bQuarterback = pkCharacter->GetPlayerPosition() == PlayerPosition::QB;
    return IsPlayLiveSince(bQuarterback ? PlayState::BallPassed : PlayState::OnTheLine);
}

void OffScreenIndicator::Update(float, float)
{
    HUD* pkHUD = HUD::GetInstance();
    // The display may not have been built yet, and then there is nothing to mark on.
    if (!pkHUD)
        return;

    for (int iController = 0; iController < MAX_NUM_WIIMOTES; ++iController)
    {
        const Character* pkCharacter = GetPlayedCharacter(iController);
        Vec2 kScreen(0.5f);
        // WorldToScreen comes last in the chain, so it is not called without a character or
        // outside live play. A false result from it means that the point is out of view.
        const bool bOffScreen = pkCharacter && IsPlayLiveSince(PlayState::BallPassed) &&
                                !CameraManager::GetInstance()->WorldToScreen(
                                    pkCharacter->GetPivotNode()->GetWorldTranslate(), kScreen);
        if (bOffScreen)
            CameraManager::ClampScreenPointToEdge(kScreen);
        // The call is made for hidden markers too, since that is what switches off a marker from
        // an earlier frame. The HUD counts y from the top, so it is turned over here: 0.9 becomes
        // 0.1.
        pkHUD->ShowOffScreenCursor(kScreen.x, 1.0f - kScreen.y, bOffScreen, iController);
    }
}
