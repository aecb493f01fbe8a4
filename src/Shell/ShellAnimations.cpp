// What plays in the title group: the quarterbacks' title animations, the boxes and the trophy.
#include "Shell/Varnel_UI.h"

#include "Shell/ShellLoads.h"
#include "characters/CharacterLooks.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace
{
/// The dog that plays with each quarterback.
constexpr PerQB<const char*> TITLE_DOGS = {
    "ScottishTerrier", "StandardPoodle", "Collie",     "GoldenRetriever", "AmericanBulldog",
    "JackTerrier",     "Boxer",          "Labrador",   "SaintBernard",    "GreatDane",
    "AlienDog2",       "Chihuahua",      "Rottweiler", "Rottweiler"};

/// An animation is replaced somewhere between these two ages, in seconds.
constexpr float YOUNGEST_REPLACED = 60.0f;
constexpr float OLDEST_KEPT = 180.0f;

// PlayFromStart and HasFinished both go through here, so that starting a scene and testing it
// cover the same set of controllers.
void ForEachController(engine::Node& kScene, const std::function<void(engine::Controller&)>& kVisitor)
{
    kScene.Visit(
        [&kVisitor](engine::SceneObject& kObject)
        {
            for (engine::Controller* pkController : kObject.GetControllers())
                kVisitor(*pkController);
        });
}

// Gives each controller the same cycle. With Clamp, HasFinished can come true later, which is what
// lets UpdateSplashAnims move on.
void PlayFromStart(engine::Node& kScene, engine::Cycle eCycle)
{
    ForEachController(kScene,
                      [eCycle](engine::Controller& kController)
                      {
                          kController.SetTiming(engine::Controller::Timing::OnDemand);
                          kController.SetCycle(eCycle);
                          kController.Start();
                      });
}

// Starts from true and is cleared by a controller that still plays. A scene without controllers
// therefore counts as finished at the next update.
bool HasFinished(engine::Node& kScene)
{
    bool bFinished = true;
    ForEachController(kScene, [&bFinished](engine::Controller& kController)
                      { bFinished &= kController.IsFinished(); });
    return bFinished;
}

/// True when it was attached.
bool Deactivate(SplashAnim& kAnim)
{
    // An attached slot must hold a scene: ActivateSplashAnim sets the flag only after testing
    // m_spRoot, so the root is used here without a test.
    if (kAnim.m_bIsAttached)
    {
        kAnim.m_spRoot->StopAnimations();
        kAnim.m_spRoot->Detach();
    }
    kAnim.m_bIsRunning = false;
    return std::exchange(kAnim.m_bIsAttached, false);
}

// An empty slot wants a scene unless one is already on its way. A filled slot must be off the
// screen, idle and old enough. The age limit is drawn anew at each call: a draw of 0.25 gives 180
// - 0.25 * 120 = 150 seconds. Past 180 seconds an idle scene is certain to go.
bool NeedsReplacing(const SplashAnim& kAnim, float fTime)
{
    if (!kAnim.m_spRoot)
        return !IsLoading(kAnim.m_iLoadID);
    return !kAnim.m_bIsAttached && !kAnim.m_bIsRunning &&
           fTime - kAnim.m_fLoadTime > engine::Lerp(OLDEST_KEPT, YOUNGEST_REPLACED, engine::RandomUnit());
}
} // namespace

// Moves the title group along by one update: notes the end of the running animation, puts the next
// one on show, then starts at most one load.
void Varnel_UI::UpdateSplashAnims(float fTime)
{
    const int iActive = m_kScene.iActiveSplashAnim;
    SplashAnim* pkActive = iActive != NO_SPLASH_ANIM ? &m_kScene.akSplashAnims[iActive] : nullptr;
    // Cleared before the test below, so that the next animation starts in the same update in which
    // this one ended.
    if (pkActive && pkActive->m_bIsRunning && HasFinished(*pkActive->m_spRoot))
        pkActive->m_bIsRunning = false;

    if (!pkActive || !pkActive->m_bIsRunning)
    {
        // Between two animations nothing would be seen to jump.
        CheckFrameTimer(fTime);
        // Begins with the slot after the active one and comes back to the active one last. If
        // there were four slots and slot 2 had ended, the order would be 3, 0, 1, 2. A lone loaded
        // animation is thus played again.
        for (int iTry = 1; iTry <= NUM_SPLASH_ANIMS; ++iTry)
        {
            if (ActivateSplashAnim((iActive + iTry) % NUM_SPLASH_ANIMS))
                break;
        }
    }
    // Comes after the activation, so the slot just put on show is attached and cannot be picked
    // for replacement.
    RefillSplashAnims(fTime);
}

// Serves the first slot in need and leaves the others for later updates.
void Varnel_UI::RefillSplashAnims(float fTime)
{
    const auto& akAnims = m_kScene.akSplashAnims;
    const auto kSlot = std::ranges::find_if(akAnims, [fTime](const SplashAnim& kAnim)
                                            { return NeedsReplacing(kAnim, fTime); });
    if (kSlot == akAnims.end())
        return;

    // The starting value makes the loop draw at least once. A quarterback held by any slot, even
    // one whose scene still loads, is drawn again, so no two slots show the same one. The loop can
    // end only while NUM_QBS is at least two more than the number of slots.
    int iQB = FIRST_SECRET_QB;
    while (iQB == FIRST_SECRET_QB || std::ranges::count(akAnims, iQB, &SplashAnim::m_eLoadedAnimID) > 0)
        iQB = engine::Random() % NUM_QBS;
    LoadNewSplashAnim(static_cast<int>(kSlot - akAnims.begin()), iQB);
}

void Varnel_UI::LoadNewSplashAnim(int iSlot, int iQB)
{
    SplashAnim& rkAnimData = m_kScene.akSplashAnims[iSlot];
    // Emptying an attached slot would leave its flag set with no scene behind it, and Deactivate
    // would then go through an empty reference.
    QM_ASSERT(!rkAnimData.m_bIsAttached);
    rkAnimData.m_spRoot.Reset();
    // Noted when the load begins, not when it ends: RefillSplashAnims must see him as taken, and
    // ApplyAnimCustomizations reads him once the scene arrives.
    rkAnimData.m_eLoadedAnimID = iQB;
    rkAnimData.m_iLoadID = KeepLoadID(QmFileLoader::StartBackgroundLoadNIF(
        engine::Format("Splash/Title_%s.nif", CharacterIDs::GetDirString(iQB))));
}

// Slots that already hold a scene keep it. A slot whose load is dropped here has neither scene nor
// load, so RefillSplashAnims will ask for a new one.
void Varnel_UI::CancelSplashAnimLoads()
{
    std::vector<int> kLoadIDs;
    for (SplashAnim& kAnim : m_kScene.akSplashAnims)
        kLoadIDs.push_back(std::exchange(kAnim.m_iLoadID, QmFileLoader::NO_LOAD));
    QmFileLoader::CancelBackgroundLoads(kLoadIDs);
}

// Moves finished loads into their slots and tells whether any slot still waits. A failed load, or
// a file without a root, is reported and leaves the slot's scene alone.
bool Varnel_UI::MonitorSplashAnimLoad(float fTime)
{
    bool bLoading = false;
    for (int iSlot = 0; iSlot < NUM_SPLASH_ANIMS; ++iSlot)
    {
        SplashAnim& kAnim = m_kScene.akSplashAnims[iSlot];
        Ref<engine::Node> spRoot;
        const QmFileLoader::LoadStatus eStatus = PollLoad(kAnim.m_iLoadID, nullptr, &spRoot);
        bLoading |= IsLoading(kAnim.m_iLoadID);
        if (eStatus == QmFileLoader::LOAD_FAILED)
            QM_REPORT("Error loading splash anim %d\n", iSlot);
        else if (eStatus == QmFileLoader::LOAD_COMPLETE && !spRoot)
            QM_REPORT("No Root Node for splash anim %d\n", iSlot);
        if (!spRoot)
            continue;

        // Has to come before the new root is stored, because it detaches through the old one.
        Deactivate(kAnim);
        kAnim.m_spRoot = spRoot;
        // The age that NeedsReplacing measures counts from the arrival of the scene, not from the
        // request.
        kAnim.m_fLoadTime = fTime;
        ApplyAnimCustomizations(iSlot);
    }
    return bLoading;
}

void Varnel_UI::ApplyAnimCustomizations(int iSlot)
{
    const SplashAnim& rkAnimData = m_kScene.akSplashAnims[iSlot];
    // Without a scene or a quarterback there is nothing to dress, and his tables would be read out of range.
    if (!QM_ASSERT(rkAnimData.m_spRoot) || !QM_ASSERT(rkAnimData.m_eLoadedAnimID != CharacterIDs::InvalidID))
        return;

    const int iQB = rkAnimData.m_eLoadedAnimID;
    const TeamData kTeam = MakeDefaultTeam(iQB, SIDE_HOME);
    // The quarterback and his dog are dressed from the same team record, so their looks agree.
    for (const int iID : {iQB, CharacterIDs::GetIDFromDirString(TITLE_DOGS[iQB])})
        Character::ApplyAlternateTextures(GetCharacterConfig(iID)->m_kModel, kTeam, *rkAnimData.m_spRoot,
                                          LOOK_EVERYTHING);
}

// False for an empty slot, which sends the loop in UpdateSplashAnims on to the next one.
bool Varnel_UI::ActivateSplashAnim(int iSlot)
{
    if (!QM_ASSERT((iSlot >= 0) && (iSlot < NUM_SPLASH_ANIMS)) || !m_kScene.akSplashAnims[iSlot].m_spRoot)
        return false;
    // The active slot stays attached and is merely started again.
    if (iSlot != m_kScene.iActiveSplashAnim)
        DeactivateActiveSplashAnim();

    SplashAnim& kAnim = m_kScene.akSplashAnims[iSlot];
    if (!std::exchange(kAnim.m_bIsAttached, true))
        m_kScene.spTitleRoot->AttachChild(kAnim.m_spRoot);
    PlayFromStart(*kAnim.m_spRoot, engine::Cycle::Clamp);
    kAnim.m_bIsRunning = true;
    m_kScene.iActiveSplashAnim = iSlot;
    return true;
}

// Goes through all slots and not just the active one, so that the assertion can catch a second
// attached scene.
void Varnel_UI::DeactivateActiveSplashAnim()
{
    int iNumDeactivated = 0;
    for (SplashAnim& kAnim : m_kScene.akSplashAnims)
        iNumDeactivated += Deactivate(kAnim);
    m_kScene.iActiveSplashAnim = NO_SPLASH_ANIM;
    QM_ASSERT(iNumDeactivated <= 1);
}

void Varnel_UI::PrepareBoxScenes()
{
    m_kScene.iNumBoxes =
        std::clamp(GetTeam(SIDE_HOME).m_kResults.m_iNumBoxesCollected, 0, ShellScene::MAX_BOXES);
    // The files count from 1 and the array from 0: box 3 loads "box3drop" into element 2. The
    // three scenes stand in the order of PrizeScenes::Stage, which indexes them.
    for (int iBox = 1; iBox <= m_kScene.iNumBoxes; ++iBox)
    {
        m_kScene.akBoxes[iBox - 1].aspScenes = {LoadPrizeScene(engine::Format("Splash/box%idrop.nif", iBox)),
                                                LoadPrizeScene(engine::Format("Splash/box%iopen.nif", iBox)),
                                                LoadPrizeScene(engine::Format("Splash/box%iexit.nif", iBox))};
    }
    m_kScene.kTrophy.aspScenes = {LoadPrizeScene("Splash/Win_GH_in.nif"),
                                  LoadPrizeScene("Splash/Win_GH_loop.nif"),
                                  LoadPrizeScene("Splash/Win_GH_out.nif")};
}

Ref<engine::Node> Varnel_UI::LoadPrizeScene(const std::string& kFileName) const
{
    Ref<engine::Node> spScene = QmFileLoader::LoadNIF(kFileName);
    if (spScene)
    {
        // Keeps the scene still until UpdatePrizeScenes starts it.
        spScene->StopAnimations();
        AddCursorLight(*spScene);
    }
    return spScene;
}

void Varnel_UI::StartPrizeStage(PrizeScenes& kPrize, PrizeScenes::Stage eStage)
{
    // The first stage has none before it, so it clears the title animation instead. This branch
    // also keeps eStage - 1 from falling below 0.
    if (eStage == PrizeScenes::ENTER)
        DeactivateActiveSplashAnim();
    else if (engine::Node* pkBefore = kPrize.aspScenes[eStage - 1])
        pkBefore->Detach();
    // A box or trophy whose file did not load has no scene to show; its stage passes by.
    if (!kPrize.aspScenes[eStage])
        return;
    m_kScene.spTitleRoot->AttachChild(kPrize.aspScenes[eStage]);
    // Only a request, which UpdatePrizeScenes carries out. It is made for existing scenes alone,
    // so the scene needs no test there.
    kPrize.abStart[eStage] = true;
}

void Varnel_UI::DetachPrize(PrizeScenes& kPrize)
{
    for (engine::Node* pkScene : kPrize.aspScenes)
    {
        if (pkScene)
            pkScene->Detach();
    }
}

void Varnel_UI::UpdatePrizeScenes()
{
    const auto StartFirstWaiting = [](PrizeScenes& kPrize, engine::Cycle eShowCycle)
    {
        // When no flag is set, the search ends at the end of the array, and the distance equals
        // NUM_STAGES.
        const auto iStage = std::ranges::find(kPrize.abStart, true) - kPrize.abStart.begin();
        if (iStage == PrizeScenes::NUM_STAGES)
            return;
        kPrize.abStart[iStage] = false;
        // Only the trophy's middle stage loops; entering and leaving play once for boxes and
        // trophy alike.
        PlayFromStart(*kPrize.aspScenes[iStage],
                      iStage == PrizeScenes::SHOW ? eShowCycle : engine::Cycle::Clamp);
    };
    for (PrizeScenes& kBox : m_kScene.akBoxes)
        StartFirstWaiting(kBox, engine::Cycle::Clamp);
    StartFirstWaiting(m_kScene.kTrophy, engine::Cycle::Loop);
}
