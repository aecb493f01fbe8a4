// The team members' models: loading them in the background, dressing them and animating them.
#include "Shell/Varnel_UI.h"

#include "Shell/ShellLoads.h"
#include "characters/CharacterLooks.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/animation/Actor.h"
#include "engine/base/Text.h"
#include "world/Shadow.h"

#include <algorithm>

namespace
{
constexpr std::array PORTLY_QBS = {0, 5, 11};
constexpr float PORTLY_SHADOW_SIZE = 125.0f;

/// Customisation slot i has the look part FIRST_ITEM_PART << i.
constexpr unsigned FIRST_ITEM_PART = LOOK_DOG_HEAD;

/// Whose hair depends on the outfit, and whose on the hat.
constexpr int HOODED_QB = 8;
constexpr int BIG_HAIRED_QB = 4;

// Dog items go to the front of the same array that holds a quarterback's, so GetChanges can
// compare either kind by slot number.
CharacterView::Look GetLook(const CharacterView& kView, const TeamData& kTeam)
{
    const CharacterModelConfig& kModel = kView.m_spConfiguration->m_kModel;
    CharacterView::Look kLook{kTeam.m_kPrimaryColor, kTeam.m_kSecondaryColor, kModel.m_iModelVariant,
                              kModel.m_iRandomNumber};
    if (kView.IsQuarterback())
        kLook.aiItems = kTeam.m_aiQBItems;
    else
        std::ranges::copy(kTeam.m_aaiDogItems[*kView.m_eDog], kLook.aiItems.begin());
    return kLook;
}

// Gives a bit for each part that differs from the look last applied, so that only those textures
// are changed.
unsigned GetChanges(const CharacterView& kView, const CharacterView::Look& kNew)
{
    const CharacterView::Look& kOld = kView.m_kLook;
    const auto Changed = [&](int iSlot) { return kOld.aiItems[iSlot] != kNew.aiItems[iSlot]; };

    unsigned uiChanges = 0;
    if (kOld.iFur != kNew.iFur)
        uiChanges |= LOOK_FUR;
    if (kOld.iNumber != kNew.iNumber)
        uiChanges |= LOOK_NUMBERS;
    // A dog's jersey also takes part in its colours, so a new jersey asks for both parts.
    if (kOld.kPrimary != kNew.kPrimary || kOld.kSecondary != kNew.kSecondary ||
        (!kView.IsQuarterback() && Changed(DogCustomizationSlot::DCS_JERSEY)))
        uiChanges |= LOOK_COLORS;
    // Slot i maps to the i-th bit after the first part: a change in slot 2 sets LOOK_DOG_HEAD <<
    // 2. The order of the slots must therefore match the order of the look bits.
    for (int iSlot = 0; iSlot < QBCustomizationSlot::NUM_SLOTS; ++iSlot)
        uiChanges |= Changed(iSlot) ? FIRST_ITEM_PART << iSlot : 0;
    if ((kView.m_iShownID == HOODED_QB && Changed(QBCustomizationSlot::QCS_BODY)) ||
        (kView.m_iShownID == BIG_HAIRED_QB && Changed(QBCustomizationSlot::QCS_HEAD)))
        uiChanges |= LOOK_QB_HAIR;
    return uiChanges;
}

/// True when a model has arrived.
bool PollModel(CharacterView::Model& kModel, bool bAlternate, int iCharacterID)
{
    const QmFileLoader::LoadStatus eStatus = PollLoad(kModel.iLoadID, &kModel.spPending, nullptr);
    const bool bComplete = eStatus == QmFileLoader::LOAD_COMPLETE;
    if (eStatus == QmFileLoader::LOAD_FAILED)
        QM_REPORT(bAlternate ? "Error loading Alt. Actor for '%s'\n" : "Error loading Actor for '%s'\n",
                  CharacterIDs::GetDirString(iCharacterID));
    else if (bComplete && !kModel.spPending)
        QM_REPORT(bAlternate ? "No Alt. Actor at end of load for '%s'\n"
                             : "No Actor at end of load for '%s'\n",
                  CharacterIDs::GetDirString(iCharacterID));
    // A failed load counts as ended too, so that the caller stops waiting for it. FinishView
    // checks for itself whether the replacement is there.
    return bComplete || eStatus == QmFileLoader::LOAD_FAILED;
}

/// Cancels all at once, so that the end of one load does not start the next.
void CancelModelLoads(std::span<CharacterView> kViews)
{
    std::vector<int> kLoadIDs;
    for (CharacterView& kView : kViews)
    {
        for (CharacterView::Model& kModel : kView.m_akModels)
        {
            // The id is cleared before the cancelling starts, so the view no longer refers to a
            // load that is going away. Models without a load add NO_LOAD to the list.
            kLoadIDs.push_back(std::exchange(kModel.iLoadID, QmFileLoader::NO_LOAD));
            kModel.spPending.Reset();
        }
        kView.m_iPendingID = CharacterIDs::InvalidID;
    }
    QmFileLoader::CancelBackgroundLoads(kLoadIDs);
}

/// Plays the greeting once from its start, and the idle after it.
void Animate(engine::Actor& kActor, const char* pszGreeting, bool bStart, float fTime)
{
    const int iGreeting = kActor.FindSequenceId(pszGreeting);
    // Clamping stops the greeting at its end instead of letting it loop.
    if (engine::Sequence* pkStarted = bStart ? kActor.Restart(iGreeting) : nullptr)
        pkStarted->SetCycle(engine::Cycle::Clamp);

    const int iIdle = kActor.FindSequenceId("standing_idle");
    const engine::Sequence* pkGreeting = kActor.GetActiveSequence(iGreeting);
    // The idle takes over when the greeting has run its length or is not active at all, for
    // instance when the restart gave no sequence. The test for the current sequence keeps the idle
    // from being targeted anew on each update.
    if (kActor.GetCurrent() != iIdle && (!pkGreeting || pkGreeting->GetTime() >= pkGreeting->GetDuration()))
        kActor.SetTarget(iIdle);
    kActor.Update(fTime);
}
} // namespace

// The views lie side by side in one array, a block of VIEWS_PER_SIDE for each side, so the scene's
// views must be kept in that order.
std::span<CharacterView, VIEWS_PER_SIDE> Varnel_UI::GetViews(TeamSide eSide)
{
    return std::span(m_kScene.akViews).subspan(eSide * VIEWS_PER_SIDE).first<VIEWS_PER_SIDE>();
}

// Both RefreshTeamModels and FinishView ask this, so a model that finishes loading behind one of
// these screens is kept but not put into the scene.
bool Varnel_UI::MayShowModels() const
{
    return m_kMenu.eMode != MenuMode::ShopMode && GetCurrentMenu().eFunction != MenuFunction::CreditScreen;
}

// Hidden away models are only detached. Their actors stay loaded, so they can be shown again
// without a new load.
void Varnel_UI::RefreshTeamModels()
{
    if (!MayShowModels())
        return;
    RefreshSideModels(SIDE_HOME);
    if (m_bShowAwayModels)
        RefreshSideModels(SIDE_AWAY);
    else
        std::ranges::for_each(GetViews(SIDE_AWAY), ReleaseViewScenes);
}

void Varnel_UI::RefreshSideModels(TeamSide eSide)
{
    const int iQB = GetTeam(eSide).m_iQBID;
    // A new quarterback takes the whole side out of the scene, dogs included, so that the old dogs
    // do not stand beside an empty place. Dogs that stay the same keep their actors and return
    // through FinishView once the side has loaded.
    if (iQB != GetQBView(eSide).m_iShownID && iQB != GetQBView(eSide).m_iPendingID)
    {
        CancelTeamLoads(eSide);
        std::ranges::for_each(GetViews(eSide), ReleaseViewScenes);
    }
    LoadQBView(eSide);
    LoadDogView(eSide, DOG_A);
    LoadDogView(eSide, DOG_B);
}

void Varnel_UI::LoadQBView(TeamSide eSide)
{
    CharacterView& kView = GetQBView(eSide);
    const int iQB = GetTeam(eSide).m_iQBID;
    // The flag holds back every view of the side that is not attached yet until all its loads have
    // ended.
    if (RequestModels(kView, iQB))
        m_akSides[eSide].bLoading = true;
    kView.m_spShadow->SetSize(std::ranges::count(PORTLY_QBS, iQB) ? PORTLY_SHADOW_SIZE
                                                                  : CharacterView::SHADOW_SIZE);
    kView.m_spShadow->SetRingVisible(false);
    PlaceView(kView);
}

void Varnel_UI::LoadDogView(TeamSide eSide, DogSlot eDog)
{
    CharacterView& kView = GetDogView(eSide, eDog);
    if (RequestModels(kView, GetTeam(eSide).m_aiDogIDs[eDog]))
        m_akSides[eSide].bLoading = true;
    PlaceView(kView);
}

/// True when it had to start loading.
bool Varnel_UI::RequestModels(CharacterView& kView, int iID)
{
    if (iID == kView.m_iShownID)
        return false;
    // The old model goes at once, so the view is empty while the new one loads. It also means that
    // a view with a pending id has no shown id.
    ReleaseView(kView);
    // A load that failed or found the queue full is asked for again: else the view would stay empty.
    if (iID == kView.m_iPendingID && kView.IsReplacementComing())
        return false;

    // Must come before the new ids are written, or the old loads could no longer be cancelled.
    CancelViewLoads(kView);
    const std::string kFile = engine::Format("%s/Ui.kfm", CharacterIDs::GetDirString(iID));
    int iModelIndex = 0;
    // All models of a view come from one file and differ by their index, counted from 0 in the
    // order of GetModels.
    for (CharacterView::Model& kModel : kView.GetModels())
        kModel.iLoadID = KeepLoadID(QmFileLoader::StartBackgroundLoadActor(kFile, iModelIndex++));
    kView.m_spConfiguration = GetCharacterConfig(iID, kView.m_eDog.value_or(DOG_A));
    kView.m_iPendingID = iID;
    return true;
}

// Making room for an opponent comes before the editing offset, so the latter applies only while no
// away models are shown.
void Varnel_UI::PlaceView(CharacterView& kView)
{
    float fOffset = kView.m_kOffsets.fDefault;
    if (m_bShowAwayModels || m_kMenu.eMode == MenuMode::SelectField || m_kMenu.eMode == MenuMode::Practice)
        fOffset = kView.m_kOffsets.fBesideOpponent;
    else if (m_kMenu.eMode == MenuMode::EditVariants)
        fOffset = kView.m_kOffsets.fEditing;

    const Vec3 kPosition(0.0f, 0.0f, fOffset);
    kView.m_spNode->SetTranslate(kPosition);
    kView.m_spShadow->Update(kPosition, engine::UNIT_Y, m_fTime);
    // While the side is loading, showing is left to MonitorTeamLoading, which brings the views in
    // together.
    if (kView.IsLoaded() && !m_akSides[kView.m_eSide].bLoading)
        ShowView(kView);
}

// The models must be loaded. A view already in the scene is only dressed again; attaching and
// greeting happen once, until ReleaseViewScenes clears the flag.
void Varnel_UI::ShowView(CharacterView& kView)
{
    if (!std::exchange(kView.m_bAttached, true))
    {
        for (CharacterView::Model& kModel : kView.GetModels())
            kView.m_spNode->AttachChild(kModel.spActor->GetModel());
        kView.m_spShadow->SetVisible(true);
        kView.m_bStartAnimationPending = true;
    }
    if (kView.IsQuarterback())
        RefreshQBOutfit(kView.m_eSide);
    else
        RefreshDogModel(kView.m_eSide, *kView.m_eDog);
}

void Varnel_UI::FinishView(CharacterView& kView)
{
    if (kView.m_iPendingID != CharacterIDs::InvalidID && kView.IsReplacementLoaded())
    {
        // Release comes first because it resets the actors; after the exchange it would throw away
        // the new ones. It leaves the pending actors and the pending id alone.
        ReleaseView(kView);
        for (CharacterView::Model& kModel : kView.GetModels())
            kModel.spActor = std::exchange(kModel.spPending, nullptr);
        kView.m_iShownID = std::exchange(kView.m_iPendingID, CharacterIDs::InvalidID);
    }
    // Not only for a model just swapped in: a dog that RefreshSideModels detached, but that did
    // not change, comes back here.
    if (kView.IsLoaded() && !kView.m_bAttached && MayShowModels() &&
        (kView.m_eSide == SIDE_HOME || m_bShowAwayModels))
        ShowView(kView);
}

// Takes the models out of the scene but keeps the actors, so ShowView can attach them again and
// start the greeting afresh.
void Varnel_UI::ReleaseViewScenes(CharacterView& kView)
{
    if (!std::exchange(kView.m_bAttached, false))
        return;
    kView.m_spNode->DetachAllChildren();
    kView.m_spShadow->SetVisible(false);
}

void Varnel_UI::ReleaseView(CharacterView& kView)
{
    ReleaseViewScenes(kView);
    for (CharacterView::Model& kModel : kView.m_akModels)
        kModel.spActor.Reset();
    // The look is forgotten with the models, so that the next ones are compared with a default
    // look and not with what their predecessors wore.
    kView.m_kLook = {};
    kView.m_iShownID = CharacterIDs::InvalidID;
}

// Only detaches the views; the actors stay loaded.
void Varnel_UI::ReleaseAllViews()
{
    if (m_kScene.bReady)
        std::ranges::for_each(m_kScene.akViews, ReleaseViewScenes);
}

// Detaches only models that hang directly under the title root. Those under their own view's node
// are left there.
void Varnel_UI::DetachViewModels()
{
    for (CharacterView& kView : m_kScene.akViews)
    {
        for (const CharacterView::Model& kModel : kView.GetModels())
        {
            engine::Node* pkModel = kModel.spActor ? kModel.spActor->GetModel() : nullptr;
            if (pkModel && pkModel->GetParent() == m_kScene.spTitleRoot)
                pkModel->Detach();
        }
    }
}

void Varnel_UI::CancelViewLoads(CharacterView& kView)
{
    CancelModelLoads({&kView, 1});
}

// With the flag cleared, PlaceView may again show views that are already loaded.
void Varnel_UI::CancelTeamLoads(TeamSide eSide)
{
    m_akSides[eSide].bLoading = false;
    CancelModelLoads(GetViews(eSide));
}

// While the side's flag is set, no view is finished until every load of the side has ended, so the
// team appears together. Without the flag each view is finished as soon as one of its models has
// ended.
bool Varnel_UI::MonitorTeamLoading(TeamSide eSide)
{
    bool& bSideLoading = m_akSides[eSide].bLoading;
    bool bStillLoading = false;
    for (CharacterView& kView : GetViews(eSide))
    {
        bool bEnded = false;
        for (const int iModel : {CharacterView::MAIN_MODEL, CharacterView::ALTERNATE_MODEL})
        {
            bEnded |= PollModel(kView.m_akModels[iModel], iModel == CharacterView::ALTERNATE_MODEL,
                                kView.m_iPendingID);
            bStillLoading |= IsLoading(kView.m_akModels[iModel].iLoadID);
        }
        if (bEnded && !bSideLoading)
            FinishView(kView);
    }

    // Not only after a load ended in this call: a side whose loads found the queue full would wait for ever.
    if (bSideLoading && !bStillLoading)
    {
        for (CharacterView& kView : GetViews(eSide))
            FinishView(kView);
        bSideLoading = false;
    }
    return bStillLoading;
}

// The results are joined with |= and not with ||, which would skip the later monitors while an
// earlier one is still loading.
bool Varnel_UI::MonitorBackgroundLoads(float fTime)
{
    bool bLoading = MonitorTeamLoading(SIDE_HOME);
    bLoading |= MonitorTeamLoading(SIDE_AWAY);
    bLoading |= MonitorFieldLoad();
    bLoading |= MonitorSplashAnimLoad(fTime);
    return bLoading;
}

void Varnel_UI::RedressSide(TeamSide eSide)
{
    RefreshQBOutfit(eSide);
    RefreshDogModel(eSide, DOG_A);
    RefreshDogModel(eSide, DOG_B);
}

void Varnel_UI::RefreshQBOutfit(TeamSide eSide)
{
    CharacterView& kView = GetQBView(eSide);
    if (!kView.IsLoaded())
        return;
    ApplyViewCustomisation(kView);
    // Any body item other than 0 shows the alternate model. Both models have been dressed by then,
    // so changing the outfit only swaps which one is hidden.
    const bool bAlternate = GetTeam(eSide).m_aiQBItems[QBCustomizationSlot::QCS_BODY] != 0;
    kView.m_akModels[CharacterView::MAIN_MODEL].spActor->GetModel()->SetHidden(bAlternate);
    kView.m_akModels[CharacterView::ALTERNATE_MODEL].spActor->GetModel()->SetHidden(!bAlternate);
    kView.m_spNode->UpdateTransforms();
}

void Varnel_UI::RefreshDogModel(TeamSide eSide, DogSlot eDog)
{
    CharacterView& kView = GetDogView(eSide, eDog);
    if (!kView.IsLoaded())
        return;
    ApplyViewCustomisation(kView);
    kView.m_spNode->UpdateTransforms();
}

// Cheap to call again: with an unchanged look no texture is touched. The new look is recorded
// before the early return and must be read after GetChanges, which compares with the old one.
void Varnel_UI::ApplyViewCustomisation(CharacterView& kView)
{
    const TeamData& kTeam = GetTeam(kView.m_eSide);
    const CharacterView::Look kLook = GetLook(kView, kTeam);
    const unsigned uiChanges = GetChanges(kView, kLook);
    kView.m_kLook = kLook;
    if (uiChanges == 0)
        return;
    for (CharacterView::Model& kModel : kView.GetModels())
        Character::ApplyAlternateTextures(kView.m_spConfiguration->m_kModel, kTeam,
                                          *kModel.spActor->GetModel(), uiChanges);
}

void Varnel_UI::UpdateViewAnimations(float fTime)
{
    for (CharacterView& kView : m_kScene.akViews)
    {
        if (!kView.IsLoaded())
            continue;
        // Taken only once the view is loaded, so a pending greeting is not lost while a model is
        // on its way.
        const bool bStart = std::exchange(kView.m_bStartAnimationPending, false);
        for (CharacterView::Model& kModel : kView.GetModels())
            Animate(*kModel.spActor, kView.IsQuarterback() ? "ui_start" : "base_idle", bStart, fTime);
        // The exchange stands last so that the voice flag is used up only when a quarterback
        // really starts his greeting, not by a dog or by an ordinary update.
        if (bStart && kView.IsQuarterback() && std::exchange(m_akSides[kView.m_eSide].bNewQBVoice, false))
            PlayQBVoice(kView.m_iShownID);
    }
}
