// The coaching overlay of an ordinary match: for each side a block of advice that fits the moment. The play
// manager chooses the advice; this screen times and fades it.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"
#include "InGameUI/screens/HelpIcon.h"
#include "match/PlayManager.h"

namespace IGUI
{
class UIHelpTextScreen : public UIScreen
{
public:
    enum HelpState
    {
        HELPSTATE_FADEIN, ///< The first message of a situation comes up.
        HELPSTATE_FADEOUT,
        HELPSTATE_GAP, ///< The pause between two situations.
        HELPSTATE_NEXT_FADEIN,
        HELPSTATE_NEXT_FADEOUT,
        HELPSTATE_SWAP, ///< The pause between two messages.
        HELPSTATE_HOLD,
        HELPSTATE_IDLE
    };

    static constexpr UIScreenID ID = SCREEN_HELP_TEXT;
    static UIHelpTextScreen* Create();

    UIHelpTextScreen();
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;

private:
    /// The advice of one side.
    class Block
    {
    public:
        void CreateLine(UIContainerObject& kPanel, TeamSide eSide, int iLine);
        void CreateIcon(UIContainerObject& kPanel);

        /// Lays the block out again after its panel has moved.
        void FollowPanel(const UIContainerObject& kPanel);
        void HideIcon() { m_kIcon.GetObject().Hide(); }
        void Update(HelpSituation eWanted, float fDeltaTime);

    private:
        void FollowSituation(HelpSituation eWanted);
        void Enter(HelpState eState);
        void Fade();
        void FinishState();
        void LoadMessage(int iIndex);

        TeamSide m_eSide = SIDE_HOME;
        std::array<UIObject*, HelpMessage::NUM_LINES> m_apkLines{};
        HelpIcon m_kIcon;
        HelpSituation m_eSituation = HELP_NONE;
        HelpState m_eState = HELPSTATE_IDLE;
        int m_iMessage = 0;
        float m_fPhaseTimer = 0.0f;
        float m_fAlpha = 0.0f;
    };

    /// Lifts the panel clear of the kick meter, or lets it down.
    void SetRaised(bool bRaised);

    UIContainerObject* m_pkPanel = nullptr;
    std::array<Block, NUM_SIDES> m_akBlocks;
    bool m_bRaised = false;
};
} // namespace IGUI
