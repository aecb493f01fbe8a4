// Owns the screens of a match: builds them on first use, turns the controllers' triggers into events, moves
// the pointers and draws everything in two passes, one under the head-up display and one over it.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"

#include <bitset>

namespace IGUI
{
/// The pointer of one controller; its top-left corner is the point.
class UICursor : public UIObject
{
public:
    UICursor();
};

class UIManager
{
public:
    static void Create(engine::Renderer* pkRenderer);
    static void Destroy();

    /// Reports and returns null outside a match; Exists asks quietly.
    static UIManager* GetInstance();
    static bool Exists() { return m_pkUIManager != nullptr; }

    /// The colour in which a controller's panels are tinted.
    static Color GetPlayerColor(int iMoteID);

    ~UIManager();

    void CreateCursors();
    /// Puts the faces that the screens write in on the device, so that the first words that a play shows
    /// wait for no upload.
    void PrepareToDraw();
    void RegisterScreen(std::unique_ptr<UIScreen> pkScreen, UIScreenID eID);

    /// Builds a screen and registers it under its ID: the body of every screen's Create.
    template <class TScreen>
    static TScreen* Build()
    {
        auto pkScreen = std::make_unique<TScreen>();
        TScreen* pkBuilt = pkScreen.get();
        GetInstance()->RegisterScreen(std::move(pkScreen), TScreen::ID);
        return pkBuilt;
    }

    /// Builds the screen when needed.
    UIScreen* GetScreen(UIScreenID eID);

    template <class TScreen>
    TScreen* GetScreen()
    {
        return static_cast<TScreen*>(GetScreen(TScreen::ID));
    }

    /// False when the screen is already shown.
    bool ShowScreen(UIScreenID eID, const UIObjectShowParams* pkParams = nullptr);

    /// The screen counts as shown until the next Update.
    void HideScreen(UIScreenID eID);
    bool IsScreenShown(UIScreenID eID) const;

    void Update(float fTime, float fDeltaTime);
    void RenderScreens();
    void RenderOverlays();
    /// The shown screens from the bottom up: the others in the order of showing, then the overlays.
    std::vector<UIScreenID> GetDrawOrder() const;

    const UIRect& GetScreenRect() const { return m_kScreenRect; }
    const UICursor* GetCursor(int iMoteID) const { return m_apkCursors.at(iMoteID).get(); }

    /// True while the controller's pointer is on the screen.
    bool IsCursorShown(int iMoteID) const;

    /// Shows the cursor of a controller that has not joined yet; NO_CONTROLLER for none.
    void SetExtraCursorController(int iMoteID) { m_iExtraCursorController = iMoteID; }

private:
    explicit UIManager(engine::Renderer* pkRenderer);

    bool IsBuilt(UIScreenID eID) const { return eID >= 0 && eID < NUM_SCREENS && m_apkScreens[eID]; }
    void CreateScreen(UIScreenID eID);

    bool AreCursorsWanted() const;
    void UpdateCursors();
    void DropHiddenScreens();
    bool TakesInput(UIScreenID eID, int iMoteID) const;
    void SendInput(UIScreen& kScreen, int iMoteID);

    static std::unique_ptr<UIManager> m_pkUIManager;

    engine::Renderer* m_pkRenderer;
    UIRect m_kScreenRect;
    std::array<std::unique_ptr<UIScreen>, NUM_SCREENS> m_apkScreens;
    std::vector<UIScreenID> m_kShown; ///< In the order in which they were shown.
    std::bitset<NUM_SCREENS> m_kHideMarks;
    std::array<std::unique_ptr<UICursor>, MAX_NUM_WIIMOTES> m_apkCursors;
    std::array<UIPoint, MAX_NUM_WIIMOTES> m_akPointers; ///< Where each controller points in this frame.
    int m_iExtraCursorController = NO_CONTROLLER;
};
} // namespace IGUI
