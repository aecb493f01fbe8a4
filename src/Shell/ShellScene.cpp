// The 3D scene behind the movies: its roots, its camera, the turntables and the credits screen.
#include "Shell/Varnel_UI.h"

#include "Shell/ShellLoads.h"
#include "core/app/PCVarnelApp.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "world/Shadow.h"
#include "world/ShadowManager.h"
#include "world/WorldMath.h"

namespace
{
// Half the height of the view. The half width is derived from it in SetupShellCamera.
constexpr float FRUSTUM_SLOPE = 0.37f;
constexpr float FRUSTUM_WIDENING = 1.5f;
constexpr float NEAR_PLANE = 10.0f;
constexpr float FAR_PLANE = 90000.0f;

constexpr Vec3 BACKGROUND_POSITION{22.8844f, -238.2591f, -34.5539f};
// UpdateScene subtracts this from the camera's position, so the model root must stay at this place
// and unrotated for the shadows to fit.
constexpr Vec3 MODELS_POSITION{600.0f, -154.0f, 0.0f};

constexpr Vec3 LIGHT_POSITION{0.0f, 500.0f, 0.0f};
constexpr float LIGHT_TILT = engine::ToRadians(30.0f);
constexpr float LIGHT_DIMMER = 0.8f;
constexpr float LIGHT_AMBIENT = 0.4f;

/// How much nearer to the camera than the ground the shadows are drawn.
constexpr float SHADOW_CAMERA_OFFSET = 0.0f;

// One row for each view, in the order of CreateViews: a side's member without a dog slot, then its
// dogs A and B, then the next side.
constexpr CharacterView::Offsets VIEW_OFFSETS[NUM_VIEWS] = {
    {-180, -228, -228}, {78, -132, -20}, {180, -54, 150}, {-180, 228, -180}, {78, 132, 78}, {180, 54, 180}};

/// Turned this far, a model faces the camera.
constexpr float REST_ANGLE = engine::HALF_PI;
// 11.25 degrees, so 32 steps make a full circle.
constexpr float TURN_STEP = engine::PI / 16.0f;
constexpr int TURN_FRAMES = 3;
constexpr int TURN_RESET_FRAMES = 10;
// Also the divisor in UpdateCustomizeCamera, so a move must start with exactly this many frames.
constexpr int CAMERA_MOVE_FRAMES = 10;

/// Beyond this many seconds a float is too coarse a clock for animation.
constexpr float FRAME_TIMER_LIMIT = 3600.0f;

Ref<engine::Node> MakeBackdropRoot(const char* pszName)
{
    auto spNode = MakeRef<engine::Node>(pszName);
    spNode->SetRotate(engine::RotationY(engine::HALF_PI));
    spNode->SetTranslate(BACKGROUND_POSITION);
    return spNode;
}

// The inverse of RotationY, within -PI to PI. Turntables read their starting angle with it and
// write angles back with RotationY, so the signs here must match that function.
float GetYaw(const engine::Node& kNode)
{
    const Vec3 kFacing = kNode.GetRotate() * engine::UNIT_Z;
    return std::atan2(-kFacing.x, kFacing.z);
}

bool IsTitleMenu(MenuFunction eFunction)
{
    using enum MenuFunction;
    return eFunction == Splash || eFunction == Title || eFunction == Season || eFunction == LoadProfile ||
           eFunction == CreateProfile || eFunction == SelectLogo || eFunction == Options;
}
} // namespace

void Varnel_UI::SetupShellCamera()
{
    const float fStretch =
        GetApp()->IsWideDisplay() ? GetApp()->GetAspect() / QmGameShell::STANDARD_ASPECT : 1.0f;
    // Only the width is stretched, so a wide display sees more at the sides and the height stays
    // the same. On the standard aspect this is 0.37 * 1.5 = 0.555; a display a third wider gets
    // 0.74.
    const float fSide = FRUSTUM_SLOPE * FRUSTUM_WIDENING * fStretch;
    GetApp()->GetCamera()->SetFrustum({-fSide, fSide, FRUSTUM_SLOPE, -FRUSTUM_SLOPE, NEAR_PLANE, FAR_PLANE});
    // A camera that no zoom has moved yet rests where the "Normal" camera stands, not at the origin.
    m_kScene.kCameraMove = {.kTarget = m_kData.akCameras[CAMERA_NORMAL]};
    InitializeModelSystem(m_fTime);
}

// The order matters: the lights must exist before AddCursorLight, the model root before anything
// is attached to it, and the shadow manager before CreateViews asks it for shadows.
void Varnel_UI::InitializeModelSystem(float fTime)
{
    CreateCursorLight(fTime);

    m_kScene.spBackgroundRoot = MakeBackdropRoot("Backgrounds");
    AttachToAppScene(m_kScene.spBackgroundRoot);

    m_kScene.spModelRoot = MakeRef<engine::Node>("Models");
    m_kScene.spModelRoot->SetTranslate(MODELS_POSITION);
    // The root isn't in the app's scene yet, so the scene's update doesn't reach it.
    // ShowTitleGroup attaches it, or the title root, later.
    m_kScene.spModelRoot->Update(fTime);
    AddCursorLight(*m_kScene.spModelRoot);

    m_kScene.spTitleRoot = MakeBackdropRoot("Title");

    m_spShadows = std::make_unique<ShadowManager>(SHADOW_CAMERA_OFFSET);
    m_spShadows->Initialize();
    m_kScene.spModelRoot->AttachChild(m_spShadows->GetMainGroup());
    CreateViews();

    m_kScene.eBackground = BACKGROUND_TITLE;
    // The field's background is left out; UpdateScene loads it when ChooseScene first switches to
    // it.
    for (const BackgroundSlot eSlot :
         {BACKGROUND_TITLE, BACKGROUND_CUSTOMIZE, BACKGROUND_SHOP, BACKGROUND_CREDITS})
        LoadBackgroundScene(eSlot, eSlot == BACKGROUND_TITLE, false);
    m_kScene.bReady = true;
}

// Makes one pair of lights, which AddCursorLight shares between nodes; a change to either shows on
// all of them.
void Varnel_UI::CreateCursorLight(float fTime)
{
    using Kind = engine::Light::Kind;
    m_spCursorLight = MakeRef<engine::Light>("CursorLight");
    m_spCursorLight->GetSettings() = {Kind::Directional, Color(LIGHT_DIMMER)};
    m_spCursorLight->SetTranslate(LIGHT_POSITION);
    m_spCursorLight->SetRotate(engine::RotationZ(LIGHT_TILT));
    m_spCursorLight->Update(fTime);

    m_spCursorAmbientLight = MakeRef<engine::Light>("CursorAmbientLight");
    m_spCursorAmbientLight->GetSettings() = {Kind::Ambient, Color(LIGHT_AMBIENT), Color(LIGHT_AMBIENT)};
}

void Varnel_UI::AddCursorLight(engine::Node& kNode) const
{
    // Nodes can be lit only after CreateCursorLight; before that the call adds nothing.
    if (!QM_ASSERT(m_spCursorLight))
        return;
    kNode.AddLight(m_spCursorLight);
    kNode.AddLight(m_spCursorAmbientLight);
}

void Varnel_UI::CreateViews()
{
    for (int iView = 0; iView < NUM_VIEWS; ++iView)
    {
        CharacterView& kView = m_kScene.akViews[iView];
        CreateViewNode(kView);
        // With three views a side, view 5 is side 1 and member 2, which is DOG_B.
        kView.m_eSide = static_cast<TeamSide>(iView / VIEWS_PER_SIDE);
        // Member 0 is no dog and keeps the m_eDog of a new view.
        if (const int iMember = iView % VIEWS_PER_SIDE; iMember > 0)
            kView.m_eDog = static_cast<DogSlot>(iMember - 1);
        kView.m_kOffsets = VIEW_OFFSETS[iView];
        kView.m_spShadow = m_spShadows->CreateShadow(CharacterView::SHADOW_SIZE, false);
        // No model stands here yet that could cast it.
        kView.m_spShadow->SetVisible(false);
    }
}

void Varnel_UI::CreateViewNode(CharacterView& kView)
{
    kView.m_spNode = MakeRef<engine::Node>("CharacterView");
    kView.m_spNode->SetRotate(engine::RotationY(REST_ANGLE));
    m_kScene.spModelRoot->AttachChild(kView.m_spNode);
    kView.m_spNode->UpdateTransforms();
}

void Varnel_UI::AttachToAppScene(engine::Node* pkNode)
{
    GetApp()->GetScene()->AttachChild(pkNode);
    // Brings the world transforms up to date at once, rather than at the next update of the scene.
    pkNode->UpdateTransforms();
}

void Varnel_UI::DetachFromAppScene(engine::Node* pkNode)
{
    GetApp()->GetScene()->DetachChild(pkNode);
}

// Runs once a frame, in a fixed order: choose the background, load it if it changed, then move
// models and camera. The shadows come after the camera because they need its new position, and the
// scene is updated last to take in all of these changes.
void Varnel_UI::UpdateScene(float fTime)
{
    // A copy, since ChooseScene changes the member itself.
    const BackgroundSlot eOldBackground = m_kScene.eBackground;
    ChooseScene(fTime);
    if (m_kScene.eBackground != eOldBackground || m_kScene.bRefreshModels)
    {
        CancelSplashAnimLoads();
        LoadBackgroundScene(m_kScene.eBackground, true, false);
        // The exchange clears the flag, so one request refreshes the models once. A new background
        // alone doesn't refresh them.
        if (std::exchange(m_kScene.bRefreshModels, false))
            RefreshTeamModels();
    }

    MonitorBackgroundLoads(fTime);
    // The views hang under the model root, which is detached while the title group is shown.
    if (!m_kScene.bTitleShown)
        UpdateViewAnimations(fTime);
    UpdateTurntables();
    UpdateCustomizeCamera(fTime);
    m_spShadows->Update(GetApp()->GetCamera()->GetWorldTranslate() - MODELS_POSITION, fTime);
    GetApp()->GetScene()->Update(fTime);
}

void Varnel_UI::ChooseScene(float fTime)
{
    // A reference, so assigning to it switches the scene's background and UpdateScene sees the
    // difference.
    BackgroundSlot& eBackground = m_kScene.eBackground;
    const MenuFunction eFunction = GetCurrentMenu().eFunction;
    if (IsTitleMenu(eFunction))
    {
        eBackground = BACKGROUND_TITLE;
        ShowTitleGroup(true);
        if (m_kScene.bCycleSplashAnims)
            UpdateSplashAnims(fTime);
        return;
    }

    if (eFunction == MenuFunction::PostGame)
    {
        // Until the background is attached, the group shown before stays up.
        if (m_kScene.akBackgrounds[eBackground].bAttached)
            ShowTitleGroup(true);
        UpdatePrizeScenes();
    }
    else if (eFunction != MenuFunction::WristStrap)
    {
        // The wrist strap screen is passed over, so it keeps whatever background and group came
        // before it.
        eBackground = GetModelBackground(eFunction);
        ShowTitleGroup(false);
    }
    CheckFrameTimer(fTime);
}

BackgroundSlot Varnel_UI::GetModelBackground(MenuFunction eFunction) const
{
    if (eFunction == MenuFunction::CustomTeams)
        return BACKGROUND_CUSTOMIZE;
    if (eFunction == MenuFunction::Shop)
        return BACKGROUND_SHOP;
    if (eFunction == MenuFunction::CreditScreen)
        return BACKGROUND_CREDITS;
    // The customize and shop backgrounds belong to their own menus and are dropped on leaving
    // them; another background stays. Going from the shop to a plain menu before a match therefore
    // gives the field, and elsewhere the title.
    if (m_kScene.eBackground != BACKGROUND_CUSTOMIZE && m_kScene.eBackground != BACKGROUND_SHOP)
        return m_kScene.eBackground;
    return m_kMenu.eTemplate == MenuTemplate::PreGame ? BACKGROUND_FIELD : BACKGROUND_TITLE;
}

void Varnel_UI::ShowTitleGroup(bool bTitle)
{
    engine::Node* pkShown = bTitle ? m_kScene.spTitleRoot : m_kScene.spModelRoot;
    // Having a parent means the group is already shown. This makes it cheap for ChooseScene to
    // call here every frame.
    if (pkShown->GetParent())
        return;

    DetachFromAppScene(bTitle ? m_kScene.spModelRoot : m_kScene.spTitleRoot);
    if (!bTitle)
        DeactivateActiveSplashAnim();
    // Happens in both directions, so the models are also taken off when the title gives way to
    // them.
    DetachViewModels();
    AttachToAppScene(pkShown);
    m_kScene.bTitleShown = bTitle;
}

void Varnel_UI::CheckFrameTimer(float fTime)
{
    // Around 3600 a float moves in steps of about 0.00024 seconds, and they double from 4096 on.
    // The current frame carries on with the old fTime, which was passed by value.
    if (fTime > FRAME_TIMER_LIMIT)
        GetApp()->ResetFrameTimer();
}

// A positive or negative number of steps turns one way or the other: one step from 90 degrees ends
// at 101.25, three frames later.
void Varnel_UI::StartTurntableTurn(int iTurntable, int iSteps)
{
    Turntable& kTurntable = m_kScene.akTurntables[iTurntable];
    // While ResetTurntable brings the model back to rest, turns are ignored.
    if (kTurntable.bLocked)
        return;
    // Starts from the angle the model has now, so a new turn during another doesn't jump; what was
    // left of the old one is dropped.
    const float fYaw = GetYaw(*m_kScene.akViews[iTurntable].m_spNode);
    kTurntable = {fYaw, fYaw + static_cast<float>(iSteps) * TURN_STEP, TURN_FRAMES, TURN_FRAMES, false};
}

void Varnel_UI::ResetTurntable(int iTurntable)
{
    const float fYaw = GetYaw(*m_kScene.akViews[iTurntable].m_spNode);
    // Takes over from a turn in progress and locks the turntable until UpdateTurntables has
    // reached the rest angle.
    m_kScene.akTurntables[iTurntable] = {fYaw, REST_ANGLE, TURN_RESET_FRAMES, TURN_RESET_FRAMES, true};
}

void Varnel_UI::UpdateTurntables()
{
    for (int iTurntable = 0; iTurntable < VIEWS_PER_SIDE; ++iTurntable)
    {
        // Bound by reference, so the countdown and the lock change the turntable itself. The names
        // follow the order of its fields.
        auto& [fStart, fTarget, iFrameCount, iFramesLeft, bLocked] = m_kScene.akTurntables[iTurntable];
        if (iFramesLeft < 0)
            continue;
        float fAngle = fTarget;
        // The count drops before it is used: with three frames the angle is at 1/3, 2/3 and then
        // the target. The frame after that releases the lock. The count stays at 0, so the target
        // angle is set again every frame.
        if (iFramesLeft > 0)
            fAngle = Util_LerpAngle(fStart, fTarget,
                                    static_cast<float>(iFrameCount - --iFramesLeft) / iFrameCount);
        else
            bLocked = false;
        m_kScene.akViews[iTurntable].m_spNode->SetRotate(engine::RotationY(fAngle));
    }
}

void Varnel_UI::SetCustomizeCamera(CustomizeCamera eCamera)
{
    // Starting at the camera's present place lets a new zoom take over from an unfinished one
    // without a jump.
    m_kScene.kCameraMove = {GetApp()->GetCamera()->GetTranslate(), m_kData.akCameras[eCamera],
                            CAMERA_MOVE_FRAMES};
}

void Varnel_UI::UpdateCustomizeCamera(float fTime)
{
    CameraMove& kMove = m_kScene.kCameraMove;
    if (kMove.iFramesLeft < 0)
        return;
    if (kMove.iFramesLeft > 0)
        --kMove.iFramesLeft;
    // The share of the way still to go, which is why the target comes first in the Lerp: 0.9 after
    // the first frame, 0 after the tenth. At 0 the camera is held on the target each frame.
    const float fLeft = static_cast<float>(kMove.iFramesLeft) / CAMERA_MOVE_FRAMES;
    GetApp()->GetCamera()->SetTranslate(engine::Lerp(kMove.kTarget, kMove.kStart, fLeft));
    GetApp()->GetCamera()->Update(fTime);
}

// The movie isn't drawn on the screen but into a texture, which becomes the base map of a mesh in
// the credits background.
void Varnel_UI::InitializeCreditsMovie()
{
    ShellMovie& kMovie = m_kMovies.kCredits;
    if (!kMovie.LoadAsTexture(GetApp()->GetLocalizedPath("UI/", "CreditsCursor.swf")))
    {
        QM_REPORT("ERROR: Failed to load rendered texture movie.");
        return;
    }
    Register(kMovie, "SendString", &Varnel_UI::OnSendString);

    LoadBackgroundScene(BACKGROUND_CREDITS, false, true);
    engine::Node* pkScene = m_kScene.akBackgrounds[BACKGROUND_CREDITS].spRoot;
    // The mesh is looked up right after the load call, so the scene has to be there by the time
    // that returns. A missing scene and a missing mesh end in the same assert, and the movie is
    // started all the same.
    engine::Mesh* pkMesh = pkScene ? pkScene->Find<engine::Mesh>("CreditsMesh") : nullptr;
    if (QM_ASSERT(pkMesh))
        pkMesh->GetMaterial().baseMap = kMovie.Get()->GetTexture();

    kMovie.SetActive(true);
    PushHandshake(kMovie, NO_CONTROLLER, true);
}

// Loads are cancelled before the things they would deliver to are released. The views let go of
// their shadows before the manager that created them is terminated.
void Varnel_UI::ReleaseScene()
{
    DeactivateActiveSplashAnim();
    CancelSplashAnimLoads();
    for (const TeamSide eSide : {SIDE_HOME, SIDE_AWAY})
        CancelTeamLoads(eSide);
    for (BackgroundScene& kBackground : m_kScene.akBackgrounds)
        CancelLoad(kBackground.iLoadID);
    for (CharacterView& kView : m_kScene.akViews)
        kView.Release();

    // There is no manager if the model system was never initialised.
    if (m_spShadows)
        m_spShadows->Terminate();
    m_spShadows.reset();
    // Drops the scene's references to its nodes and sets its flags, turntables and camera move
    // back to their initial values.
    m_kScene = {};
    m_spCursorLight.Reset();
    m_spCursorAmbientLight.Reset();
}
