/*
 * Shows two on/off settings for one controller and writes them straight into the shared options.
 * SetController must come before Show, which takes the name, colours, access and current values
 * from that controller. Each button press reaches HandleButton, which offers it to both radio
 * pairs; the pair that owns the button stores the value and moves the selection. Since values are
 * stored at once, DONE only closes the screen and resumes the match.
 */
#include "InGameUI/screens/UIJoinOptionsScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "core/config/UI_OutputData.h"
#include "engine/base/Text.h"

namespace IGUI
{
namespace
{
constexpr float CHOICE_X = 0.1f;
constexpr float CHOICE_PITCH = 0.08f;

UITextureParams GetPanelPicture(int iController)
{
    UITextureParams kPicture = GetTallPanel(iController);
    // Show fetches this picture again for each controller, so the width is set here to hold for
    // all of them.
    kPicture.kLayout.fWidth = 1.12f;
    return kPicture;
}

UITextureParams GetBallPicture(int iController)
{
    // Controllers count from 0 and the picture files from 1: controller 2 gets
    // OptionsCursor_Ball_P3_Enabled.NIF.
    return {engine::Format("HUD\\Options\\OptionsCursor_Ball_P%1d_Enabled.NIF", iController + 1)};
}

void AddLabel(UIContainerObject& kPanel, const char* pcText, const UITextStyle& kStyle, Vec2 kOffset,
              UIAnchor eAnchor)
{
    // The box hangs from the panel's top centre by its own eAnchor corner. With TOP_RIGHT a
    // setting's name ends at the x offset, with TOP_LEFT a choice's label begins there.
    kPanel.AddText({pcText, kStyle, At(0.0f, 0.3f, eAnchor)},
                   {kOffset.x, kOffset.y, 0.5f, 0.1f, TOP_CENTER, eAnchor});
}

/// A player's own byte of a per-player setting. Only controllers 0 to 3 have one.
bool* GetPlayerSetting(std::array<bool, MAX_NUM_WIIMOTES>& abSetting, int iController)
{
    // The range is checked before the cast, which would turn a negative controller into a huge
    // index. Callers must expect null: Show then displays the setting as off and Press stores
    // nothing.
    const bool bHasByte = iController >= 0 && iController < MAX_NUM_WIIMOTES;
    return bHasByte ? &abSetting[static_cast<size_t>(iController)] : nullptr;
}

using UIEHOJoinOptionsButtonSelected = UIEHOButtonSelected<>;
using UIEHOJoinOptionsScreenButtonSelected =
    UIEHOScreenOperation<&UIJoinOptionsScreen::HandleButton,
                         "IGUI::UIEHOJoinOptionsScreenButtonSelected::operator()">;
} // namespace

void UIJoinOptionsScreen::RadioPair::Select(bool bOn) const
{
    // Both masks are set together, so exactly one button of the pair is left selected.
    pkOn->SetStateMask(UIButton::STATE_SELECTED, bOn);
    pkOff->SetStateMask(UIButton::STATE_SELECTED, !bOn);
}

void UIJoinOptionsScreen::RadioPair::Show(int iController, bool bOn) const
{
    for (UIButton* pkButton : {pkOn, pkOff})
    {
        // Only these two looks carry a player's colour; the disabled look keeps the picture it got
        // in AddChoice.
        for (UIButton::Look eLook : {UIButton::LOOK_SELECTED, UIButton::LOOK_CURSOR_OVER})
            pkButton->SetStateTexture(eLook, MakeRef<UITexture>(GetBallPicture(iController), pkButton));
        pkButton->SetStateMask(UIButton::STATE_ENABLED, true);
    }
    Select(bOn);
}

void UIJoinOptionsScreen::RadioPair::Press(const UIButton* pkButton, bool* pbSetting) const
{
    // HandleButton offers every button to both pairs, so one from the other pair, or DONE, must
    // change nothing here.
    if (pkButton != pkOn && pkButton != pkOff)
        return;
    if (pbSetting)
        *pbSetting = pkButton == pkOn;
    Select(pkButton == pkOn);
}

UIJoinOptionsScreen* UIJoinOptionsScreen::Create()
{
    return UIManager::Build<UIJoinOptionsScreen>();
}

UIJoinOptionsScreen::UIJoinOptionsScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    m_pkPanel = Add<UIContainerObject>({0.0f, 0.1f, 0.8f, 0.8f, CENTER, CENTER});
    m_pkPanel->CreateVisual(GetPanelPicture(0));
    m_pkTitle =
        m_pkPanel->AddText({"Player X", {FONT_DISPLAY, 15, WHITE, SHADOWED}, At(0.0f, 0.0f, TOP_LEFT)},
                           {0.04f, 0.05f, 0.5f, 0.1f});

    AddLabel(*m_pkPanel, "Choose Player Options:", {FONT_TEXT, 18, NAVY}, {0.0f, 0.12f}, TOP_CENTER);
    m_kAutoSwap = AddSetting("Character Swapping:", "Automatic", "Manual", 0.26f);
    m_kAutoTackle = AddSetting("Tackle Resistance:", "On", "Off", 0.47f);

    const PlateButton kDone{"DONE",
                            {0.0f, 0.63f, 0.25f, 0.1f, TOP_CENTER, TOP_CENTER},
                            {FONT_TEXT, 15, {0.01f, 0.01f, 0.01f, 1.0f}}};
    m_pkDoneButton = kDone.AddTo(*m_pkPanel, MakeRef<UIEHOJoinOptionsButtonSelected>());
    RegisterEventHandleObj(MakeRef<UIEHOJoinOptionsScreenButtonSelected>(), EVENT_CHOICE);
}

UIJoinOptionsScreen::RadioPair UIJoinOptionsScreen::AddSetting(const char* pcName, const char* pcOn,
                                                               const char* pcOff, float fY)
{
    AddLabel(*m_pkPanel, pcName, BODY_STYLE, {0.02f, fY}, TOP_RIGHT);
    // The two choices stand half a pitch above and below the name: for 0.26 they are at 0.22 and
    // 0.30. The order matters, since the first becomes pkOn and the second pkOff.
    return {AddChoice(pcOn, fY - CHOICE_PITCH / 2.0f), AddChoice(pcOff, fY + CHOICE_PITCH / 2.0f)};
}

UIButton* UIJoinOptionsScreen::AddChoice(const char* pcLabel, float fY)
{
    AddLabel(*m_pkPanel, pcLabel, {FONT_TEXT, 15, BLACK}, {CHOICE_X, fY}, TOP_LEFT);

    auto* pkButton =
        m_pkPanel->Add<UIButton>({CHOICE_X - 0.03f, fY + 0.02f, 0.056f, 0.086f, TOP_CENTER, TOP_CENTER});
    pkButton->CreateVisual({});
    pkButton->SetStateVisual(UIButton::LOOK_DISABLED,
                             UITextureParams{"HUD\\Options\\OptionsCursor_Ball_P1_Disabled.NIF"});
    // The pictures for controller 0 only fill the looks until RadioPair::Show puts in those of the
    // actual player.
    pkButton->SetStateVisual(UIButton::LOOK_SELECTED, GetBallPicture(0), {}, SOUND_SELECT);
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, GetBallPicture(0), {}, SOUND_ROLLOVER);
    pkButton->RegisterEventHandleObj(MakeRef<UIEHOJoinOptionsButtonSelected>(), EVENT_SELECT);
    return pkButton;
}

void UIJoinOptionsScreen::Show(const UIObjectShowParams* pkParams)
{
    m_pkTitle->SetText(GetPlayerName(m_iController));
    SetAccessMask(AccessFor(m_iController));
    m_pkPanel->SetTexture(GetPanelPicture(m_iController));

    auto& kSettings = UI_OutputData::GetInstance().m_kOptions;
    const bool* pbAutoSwap = GetPlayerSetting(kSettings.m_abAutoSwap, m_iController);
    const bool* pbAutoTackle = GetPlayerSetting(kSettings.m_abAutoTackle, m_iController);
    m_kAutoSwap.Show(m_iController, pbAutoSwap && *pbAutoSwap);
    m_kAutoTackle.Show(m_iController, pbAutoTackle && *pbAutoTackle);
    UIScreen::Show(pkParams);
}

void UIJoinOptionsScreen::HandleButton(UIButton* pkButton)
{
    // There is no early return: for DONE neither pair matches, so no setting changes, but the
    // controller assignments are still refreshed.
    if (pkButton == m_pkDoneButton)
    {
        UIManager::GetInstance()->HideScreen(ID);
        ResumeMatch();
    }

    auto& kSettings = UI_OutputData::GetInstance().m_kOptions;
    m_kAutoSwap.Press(pkButton, GetPlayerSetting(kSettings.m_abAutoSwap, m_iController));
    m_kAutoTackle.Press(pkButton, GetPlayerSetting(kSettings.m_abAutoTackle, m_iController));
    // Comes after both Press calls, so that a changed setting is already stored when the
    // assignments are refreshed.
    RefreshControllerAssignments();
}
} // namespace IGUI
