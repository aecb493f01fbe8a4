// The coin toss before the kick-off and before overtime: the call, the flip, kick or receive, and the choice
// of ends. The computer points and clicks as a person would.
#pragma once

#include "InGameUI/UIObject.h"
#include "InGameUI/UIScreenID.h"
#include "match/TeamSide.h"

namespace IGUI
{
class UIButton;
struct PlateButton;

class UICoinFlipScreen : public UIScreen
{
public:
    /// In the order in which they follow one another.
    enum State
    {
        STATE_CALL,
        STATE_CONFIRM_FLIP, ///< Skipped for the computer.
        STATE_FLIGHT,
        STATE_LANDED,
        STATE_RESULT,
        STATE_KICK_OR_RECEIVE, ///< Skipped in overtime, where the winner receives.
        STATE_TRANSIT,
        STATE_CHOOSE_END,
        STATE_SUMMARY,
        STATE_DONE
    };

    static constexpr UIScreenID ID = SCREEN_COIN_FLIP;
    static UICoinFlipScreen* Create();

    UICoinFlipScreen();
    ~UICoinFlipScreen() override;
    void Update(float fTime, float fDeltaTime) override;
    void Show(const UIObjectShowParams* pkParams) override;

    State GetState() const { return m_eState; }

    /// False in the states that run on a timer.
    bool AcceptsChoices() const;

    /// The next Update acts on the button, when it is safe to delete it.
    void SetPendingButton(UIButton* pkButton) { m_pkPendingButton = pkButton; }

private:
    /// The left button is heads, "Receive" or north; the right one tails, "Kick" or south.
    enum Choice
    {
        LEFT,
        RIGHT,
        NUM_CHOICES
    };

    static Choice RandomChoice();
    static UITextureParams GetCoinPicture(Choice eFace, const UILayoutParams& kLayout);

    void SetButtons(const PlateButton& kLeft, const PlateButton& kRight);
    void DeleteButtons();
    void DeleteObject(UIObject*& pkObject);
    void SetPanelHeight(int iHeight);
    void ShowResultPicture(float fY);
    void ShowTeam(TeamSide eSide, bool bShow);
    void ShowActingTeam();

    /// Hands the open question to the acting side's person, or starts the computer thinking.
    void PrepareChooser();
    void UpdateComputer(float fDeltaTime);
    bool IsFlipRequested() const;

    /// Without a button the last choice stands.
    void AdvanceState(UIButton* pkButton);
    void EnterState();
    void EnterConfirmFlip();
    void EnterFlight();
    void EnterLanded();
    void EnterResult();
    void EnterKickOrReceive();
    void EnterChooseEnd();
    void EnterSummary();
    void Finish();
    void PassToWinner();

    State m_eState = STATE_CALL;
    TeamSide m_eActingSide = SIDE_AWAY;
    Choice m_eChosen = LEFT;
    Choice m_eTossResult = LEFT;
    float m_fStepTimer = 0.0f;

    Choice m_eComputerChoice = LEFT;
    float m_fComputerTimer = 0.0f;
    bool m_bComputerRolloverPosted = false;

    UIObject* m_pkPanel = nullptr;
    UIObject* m_pkTitle = nullptr;
    UIObject* m_pkChooserPanel = nullptr;
    UIObject* m_pkInfoLine = nullptr;
    UIObject* m_pkPromptLine = nullptr;
    UIObject* m_pkQuestionLine = nullptr;
    UIObject* m_pkReceiveLine = nullptr;
    UIObject* m_pkPortrait = nullptr;
    std::array<UIObject*, NUM_SIDES> m_apkTeamLabels{};
    std::array<UIObject*, NUM_CHOICES> m_apkCoinFaces{};
    std::array<UIObject*, NUM_CHOICES> m_apkFieldEnds{};
    UIContainerObject* m_pkButtonBox = nullptr;

    // These come and go during a toss.
    std::array<UIButton*, NUM_CHOICES> m_apkButtons{};
    UIButton* m_pkPendingButton = nullptr;
    UIObject* m_pkResultPicture = nullptr;
    UIObject* m_pkResultText = nullptr;
};
} // namespace IGUI
