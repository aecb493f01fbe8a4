/*
 * Runs the in-match screens frame by frame. Screens are built on first request, and m_kShown lists
 * the ones on show: Update places the pointers, drops the screens marked for hiding, then gives
 * each listed screen its events and its time step. The two render passes read the same list, with
 * the overlays and cursors in the second. Hiding leaves a screen listed with a mark, so the list
 * does not shrink while Update walks it. Create must come before anything that makes an object
 * without a parent, since such an object takes its size from the manager.
 */
#include "InGameUI/UIManager.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UISounds.h"
#include "InGameUI/UIStyle.h"
#include "InGameUI/screens/UIARFBonusScreen.h"
#include "InGameUI/screens/UICoinFlipScreen.h"
#include "InGameUI/screens/UIConfirmationScreen.h"
#include "InGameUI/screens/UIEndOfPlayScreen.h"
#include "InGameUI/screens/UIEndOfQuarterScreen.h"
#include "InGameUI/screens/UIErrorScreen.h"
#include "InGameUI/screens/UIFlyInScreen.h"
#include "InGameUI/screens/UIHelpTextScreen.h"
#include "InGameUI/screens/UIJoinGameScreen.h"
#include "InGameUI/screens/UIJoinOptionsScreen.h"
#include "InGameUI/screens/UIOptionsScreen.h"
#include "InGameUI/screens/UIPauseMenuScreen.h"
#include "InGameUI/screens/UIPlaySelectScreen.h"
#include "InGameUI/screens/UIPracticeMenuScreen.h"
#include "InGameUI/screens/UIPracticeTextScreen.h"
#include "InGameUI/screens/UIRejoinGameScreen.h"
#include "InGameUI/screens/UITrickandSpecialBalls.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "input/InputManager.h"
#include "match/GameStateManager.h"
#include "match/TeamManager.h"

#include <algorithm>
#include <iterator>

namespace IGUI
{
namespace
{
// A cursor has no parent, so these are fractions of the display: 640 by 480 gives 32 by 32 pixels.
constexpr UILayoutParams CURSOR_LAYOUT = {0.0f, 0.0f, 0.05f, 1.0f / 15.0f};

/// Blue, red, yellow and purple, out of 255.
constexpr std::array<Color, MAX_NUM_WIIMOTES> PLAYER_COLORS = {Color(21, 65, 118), Color(152, 20, 20),
                                                               Color(216, 159, 22), Color(90, 23, 127)};

/// The screens that lie over the head-up display, from the bottom to the top.
constexpr std::array OVERLAYS = {SCREEN_PAUSE_MENU, SCREEN_JOIN_GAME, SCREEN_CONFIRMATION, SCREEN_REJOIN_GAME,
                                 SCREEN_ERROR};

/// Screens that come up a few times in a match at most, or only when something goes wrong. Their pictures
/// are let go while they are away, and loaded again when they come back, as they were the first time.
constexpr std::array SHOWN_NOW_AND_THEN = {SCREEN_FLY_IN, SCREEN_COIN_FLIP, SCREEN_END_OF_QUARTER,
                                           SCREEN_ERROR};

bool IsShownNowAndThen(UIScreenID eID)
{
    return std::ranges::find(SHOWN_NOW_AND_THEN, eID) != SHOWN_NOW_AND_THEN.end();
}

bool IsOverlay(UIScreenID eID)
{
    return std::ranges::find(OVERLAYS, eID) != OVERLAYS.end();
}

struct TriggerEvent
{
    InputTriggerID eTrigger;
    UIEventID eEvent;
};

constexpr TriggerEvent TRIGGER_EVENTS[] = {
    {PLAYSELECT_SELECT, EVENT_SELECT}, {PLAYSELECT_BACK, EVENT_BACK}, {PLAYSELECT_LEFT, EVENT_LEFT},
    {PLAYSELECT_DOWN, EVENT_DOWN},     {PLAYSELECT_UP, EVENT_UP},     {PLAYSELECT_RIGHT, EVENT_RIGHT},
    {PLAYSELECT_MINUS, EVENT_MINUS},   {PLAYSELECT_PLUS, EVENT_PLUS}, {PLAYSELECT_ONE, EVENT_ONE},
    {PLAYSELECT_TWO, EVENT_TWO},
};

/// Builds whichever of the screen classes has the id.
template <class... TScreens>
void CreateOneOf(UIScreenID eID)
{
    (void)((TScreens::ID == eID && TScreens::Create()) || ...);
}

/// While a play runs, only a team's first player has anything to point at.
bool IsSidelined(int iMoteID)
{
    // All of it must hold: a controller that is first on neither side, somebody playing, a running
    // play and no pause.
    const bool bFirstPlayer = GetTeam(SIDE_HOME).GetFirstController() == iMoteID ||
                              GetTeam(SIDE_AWAY).GetFirstController() == iMoteID;
    return !bFirstPlayer && IsAnyPersonPlaying() &&
           GameStateManager::GetInstance()->GetState() == MatchState::PlayInProgress && !IsGamePaused();
}
} // namespace

UICursor::UICursor() : UIObject(nullptr, CURSOR_LAYOUT)
{
    UIObject::CreateVisual(UITextureParams{"Cursors\\ui_selector_64.NIF"});
}

std::unique_ptr<UIManager> UIManager::m_pkUIManager;

void UIManager::Create(engine::Renderer* pkRenderer)
{
    QM_ASSERT(!m_pkUIManager);
    m_pkUIManager.reset(new UIManager(pkRenderer));
}

void UIManager::Destroy()
{
    m_pkUIManager.reset();
}

UIManager* UIManager::GetInstance()
{
    QM_ASSERT(m_pkUIManager);
    return m_pkUIManager.get();
}

Color UIManager::GetPlayerColor(int iMoteID)
{
    return PLAYER_COLORS.at(iMoteID) / 255.0f;
}

UIManager::UIManager(engine::Renderer* pkRenderer)
    : m_pkRenderer(pkRenderer), m_kScreenRect{0, 0, pkRenderer->GetWidth(), pkRenderer->GetHeight()}
{
}

UIManager::~UIManager() = default;

// Not part of the constructor: a UICursor has no parent and asks GetInstance for the display's
// size, which works only once Create has stored the manager.
void UIManager::CreateCursors()
{
    for (auto& pkCursor : m_apkCursors)
        pkCursor = std::make_unique<UICursor>();
}

void UIManager::PrepareToDraw()
{
    for (const char* pcFace : {FONT_DISPLAY, FONT_TEXT, FONT_SMALL})
    {
        const Ref<engine::Font> spFont = QmFileLoader::LoadFont(pcFace);
        for (int iPage = 0; spFont && iPage < spFont->GetPageCount(); ++iPage)
            m_pkRenderer->Prepare(*spFont->GetPage(iPage));
    }
}

void UIManager::RegisterScreen(std::unique_ptr<UIScreen> pkScreen, UIScreenID eID)
{
    QM_ASSERT(!m_apkScreens[eID]);
    // Until it is shown; a screen that is built to be shown at once takes its pictures back from the loader.
    if (IsShownNowAndThen(eID))
        pkScreen->PutAwayPictures();
    m_apkScreens[eID] = std::move(pkScreen);
}

void UIManager::CreateScreen(UIScreenID eID)
{
    // The fold stops at the first class whose ID matches and whose Create returns something other
    // than null. Create registers the screen, so nothing is kept here. An ID that matches no class
    // builds nothing.
    CreateOneOf<UIPlaySelectScreen, UIPauseMenuScreen, UIFlyInScreen, UICoinFlipScreen, UIARFBonusScreen,
                UIHelpTextScreen, UITrickandSpecialBalls, UIEndOfQuarterScreen, UIEndOfPlayScreen,
                UIJoinGameScreen, UIRejoinGameScreen, UIConfirmationScreen, UIOptionsScreen,
                UIJoinOptionsScreen, UIPracticeMenuScreen, UIPracticeTextScreen, UIErrorScreen>(eID);
}

// IsBuilt is asked twice because CreateScreen returns nothing: the second time tells whether a
// screen was registered. An ID out of range fails both tests and ends in the report.
UIScreen* UIManager::GetScreen(UIScreenID eID)
{
    if (!IsBuilt(eID))
        CreateScreen(eID);
    if (IsBuilt(eID))
        return m_apkScreens[eID].get();
    QM_REPORT("No screen for ID: %d\n", eID);
    return nullptr;
}

// A screen hidden earlier in the same frame is still listed, so this returns false for it until
// Update has dropped it. It also returns false when no screen can be had for the ID.
bool UIManager::ShowScreen(UIScreenID eID, const UIObjectShowParams* pkParams)
{
    UIScreen* pkScreen = GetScreen(eID);
    if (!pkScreen || IsScreenShown(eID))
        return false;
    if (IsShownNowAndThen(eID))
        pkScreen->TakeBackPictures();
    pkScreen->Show(pkParams);
    m_kShown.push_back(eID);
    return true;
}

void UIManager::HideScreen(UIScreenID eID)
{
    if (!IsBuilt(eID))
        return;
    // The match hides some screens each time whether they are up or not.
    const bool bGoesAway = IsScreenShown(eID) && !m_kHideMarks.test(eID);
    m_apkScreens[eID]->Hide();
    m_kHideMarks.set(eID);
    // At once, before the screen that comes next loads its own; a hidden screen draws nothing meanwhile.
    // The pictures that other screens have replaced since the last time go with them.
    if (bGoesAway && IsShownNowAndThen(eID))
    {
        m_apkScreens[eID]->PutAwayPictures();
        QmFileLoader::ReleaseUnusedTextures();
    }
    if (eID == SCREEN_PAUSE_MENU || eID == SCREEN_PRACTICE_MENU)
        PostSound(SOUND_ROLLOVER);
}

bool UIManager::IsScreenShown(UIScreenID eID) const
{
    return std::ranges::find(m_kShown, eID) != m_kShown.end();
}

bool UIManager::IsCursorShown(int iMoteID) const
{
    const UICursor* pkCursor = GetCursor(iMoteID);
    return pkCursor && pkCursor->IsVisible();
}

void UIManager::Update(float fTime, float fDeltaTime)
{
    if (m_kShown.empty())
        return;
    UpdateCursors();
    DropHiddenScreens();

    // By index, because a screen that a handler shows joins the walk.
    for (std::size_t i = 0; i < m_kShown.size(); ++i)
    {
        // Copied, because a handler that shows a screen can make the vector reallocate. kScreen
        // stays valid: it refers to the screen itself, not to an entry of m_kShown.
        const UIScreenID eID = m_kShown[i];
        UIScreen& kScreen = *m_apkScreens[eID];

        // The reset carries no controller, which HasAccess lets through. It goes out once, ahead
        // of the loop: sent for each controller, it would follow the EVENT_CURSOR_OVER of the
        // controllers before.
        UIEventHandleData kReset;
        kScreen.ApplyUIEventDown(EVENT_CURSOR_RESET, kReset);
        for (int iMoteID = 0; iMoteID < MAX_NUM_WIIMOTES; ++iMoteID)
        {
            if (TakesInput(eID, iMoteID))
                SendInput(kScreen, iMoteID);
        }
        kScreen.Update(fTime, fDeltaTime);
    }
}

bool UIManager::AreCursorsWanted() const
{
    // The options movie draws its own pointer.
    if (IsScreenShown(SCREEN_OPTIONS))
        return false;
    return std::ranges::any_of(
        m_kShown, [this](UIScreenID eID)
        { return eID != SCREEN_FLY_IN && m_apkScreens[eID]->GetAccessMask() != ACCESS_NONE; });
}

void UIManager::UpdateCursors()
{
    const InputSystem& kInput = GetInputSystem();
    const bool bWanted = AreCursorsWanted();
    // With nobody playing, any connected controller may point; otherwise only those that have
    // joined. The extra controller is added in both cases.
    const unsigned uiPermitted = (IsAnyPersonPlaying() ? kInput.m_uiJoinedControllers : ACCESS_ALL) |
                                 AccessFor(m_iExtraCursorController);

    for (int iMoteID = 0; iMoteID < MAX_NUM_WIIMOTES; ++iMoteID)
    {
        const bool bPlaced =
            bWanted && kInput.IsConnected(iMoteID) && (uiPermitted & AccessFor(iMoteID)) != 0;
        const Vec2 kPixel = InputManager::GetInstance().GetNormalizedPointer(iMoteID) *
                            Vec2(m_kScreenRect.iWidth, m_kScreenRect.iHeight);
        // An unplaced controller reads (0, 0) instead of its last position. A placed one at (0.5,
        // 0.5) on a 640 by 480 display reads (320, 240).
        const UIPoint kPoint =
            bPlaced ? UIPoint{static_cast<int>(kPixel.x), static_cast<int>(kPixel.y)} : UIPoint{};
        m_akPointers[iMoteID] = kPoint;

        if (UICursor* pkCursor = m_apkCursors[iMoteID].get())
        {
            // Move takes an offset: a cursor at (100, 50) that must reach (320, 240) moves by
            // (220, 190).
            if (bPlaced)
                pkCursor->Move({kPoint.iX - pkCursor->GetRect().iX, kPoint.iY - pkCursor->GetRect().iY});
            // Being sidelined hides the picture alone; the point stored above still goes out with
            // the controller's events.
            pkCursor->SetVisible(bPlaced && !IsSidelined(iMoteID));
        }
    }
}

void UIManager::DropHiddenScreens()
{
    // The remaining screens keep their order, and with it the order of input and drawing. All
    // marks are cleared, also those of screens that were not listed.
    std::erase_if(m_kShown, [this](UIScreenID eID) { return m_kHideMarks.test(eID); });
    m_kHideMarks.reset();
}

bool UIManager::TakesInput(UIScreenID eID, int iMoteID) const
{
    const UIScreen& kScreen = *m_apkScreens[eID];
    // SendInput relies on the access test: UIContainerObject asserts it when an event goes down to
    // the children.
    if (!kScreen.HasAccess(iMoteID) || (kScreen.IsInputBlockedWhilePaused() && IsGamePaused()))
        return false;
    return eID == SCREEN_REJOIN_GAME || !IsScreenShown(SCREEN_REJOIN_GAME);
}

// A trigger that a screen handles is consumed: later screens and the match no longer see it.
void UIManager::SendInput(UIScreen& kScreen, int iMoteID)
{
    UILocalizedEHD kAtPointer(&kScreen, iMoteID, m_akPointers[iMoteID]);
    UIEventHandleData kAnywhere(&kScreen, iMoteID);
    kScreen.ApplyUIEventDown(EVENT_CURSOR_OVER, kAtPointer);

    InputManager& kInput = InputManager::GetInstance();
    for (const auto [eTrigger, eEvent] : TRIGGER_EVENTS)
    {
        if (!kInput.IsTriggered(iMoteID, eTrigger))
            continue;
        // Only select is tied to the pointer; the other triggers reach children wherever they lie.
        // Screens are walked in the order of showing, so of two that handle the same trigger the
        // one shown first gets it.
        if (kScreen.ApplyUIEventDown(eEvent, eEvent == EVENT_SELECT ? kAtPointer : kAnywhere))
            kInput.ConsumeTrigger(iMoteID, eTrigger);
    }
}

void UIManager::RenderScreens()
{
    for (UIScreenID eID : m_kShown)
    {
        if (!IsOverlay(eID))
            m_apkScreens[eID]->Render(*m_pkRenderer);
    }
}

void UIManager::RenderOverlays()
{
    // Update does nothing without a listed screen, so the cursors would be drawn at their last
    // place.
    if (m_kShown.empty())
        return;
    // The walk follows OVERLAYS and not m_kShown: the join screen lies over the pause menu even
    // when it was shown first.
    for (UIScreenID eID : OVERLAYS)
    {
        if (IsScreenShown(eID))
            m_apkScreens[eID]->Render(*m_pkRenderer);
    }
    for (const auto& pkCursor : m_apkCursors)
    {
        if (pkCursor)
            pkCursor->Render(*m_pkRenderer);
    }
}

std::vector<UIScreenID> UIManager::GetDrawOrder() const
{
    // Mirrors the two render passes: for screens shown in the order error, fly-in, pause menu, the
    // result is fly-in, pause menu, error.
    std::vector<UIScreenID> kOrder;
    std::ranges::copy_if(m_kShown, std::back_inserter(kOrder),
                         [](UIScreenID eID) { return !IsOverlay(eID); });
    std::ranges::copy_if(OVERLAYS, std::back_inserter(kOrder),
                         [this](UIScreenID eID) { return IsScreenShown(eID); });
    return kOrder;
}
} // namespace IGUI
