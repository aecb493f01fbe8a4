/*
 * Leads one controller through a short dialogue held in m_eStep. Show resets it to the question,
 * and the screen's EVENT_CHOICE handler passes each pressed button to AdvanceState, which acts
 * according to the step. A yes joins at once if a side is played by the computer; otherwise the
 * next Update swaps the buttons for a choice of team. Declining, joining and losing the controller
 * all end in Close.
 */
#include "InGameUI/screens/UIJoinGameScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "InGameUI/screens/UIJoinOptionsScreen.h"
#include "input/InputSystem.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

namespace IGUI
{
namespace
{
constexpr const char* QUESTION = "Would you like to join?";

constexpr UILayoutParams LeftButton(float fInset)
{
    return {fInset, -0.08f, 0.15f, 0.08f, MIDDLE_LEFT, MIDDLE_LEFT};
}

constexpr UILayoutParams RightButton(float fInset)
{
    return {-fInset, -0.08f, 0.15f, 0.08f, MIDDLE_RIGHT, MIDDLE_RIGHT};
}

using UIEHOJoinGameButtonSelected = UIEHOButtonSelected<>;
using UIEHOJoinGameAdvanceState =
    UIEHOScreenOperation<&UIJoinGameScreen::AdvanceState, "IGUI::UIEHOJoinGameAdvanceState::operator()">;
} // namespace

UIJoinGameScreen* UIJoinGameScreen::Create()
{
    WorldManager::GetInstance();
    return UIManager::Build<UIJoinGameScreen>();
}

UIJoinGameScreen::UIJoinGameScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    m_pkPanel = AddPicture(GetMiniPanel(0), DIALOGUE_LAYOUT);
    m_pkPlayerText = AddText(GetPlayerLine());
    m_pkPrompt = AddText({QUESTION, BODY_STYLE, At(0.0f, 0.3f, TOP_CENTER)});
    m_apkPortraits[SIDE_AWAY] = AddPicture({GetPortraitFile(SIDE_AWAY), {0.155f, 0.33f, 0.1875f, 0.25f}});
    m_apkPortraits[SIDE_HOME] = AddPicture({GetPortraitFile(SIDE_HOME), {0.7f, 0.33f, 0.1875f, 0.25f}});
    m_pkButtonBox = Add<UIContainerObject>(FILL_PARENT);
    RegisterEventHandleObj(MakeRef<UIEHOJoinGameAdvanceState>(), EVENT_CHOICE);
}

void UIJoinGameScreen::Show(const UIObjectShowParams* pkParams)
{
    // The screen object is reused, so Show puts back all that OfferTeams may have changed the last
    // time: step, panel picture, prompt, buttons and portraits.
    m_eStep = Step::QUESTION;
    SetAccessMask(AccessFor(m_iController));
    UIManager::GetInstance()->SetExtraCursorController(m_iController);
    m_pkPanel->SetTexture(GetMiniPanel(m_iController));
    m_pkPlayerText->SetText(GetPlayerName(m_iController));
    m_pkPrompt->SetText(QUESTION);

    const auto spOnSelect = MakeRef<UIEHOJoinGameButtonSelected>();
    // The old buttons go before new ones are made, and both pointers are replaced straight away
    // because AdvanceState tells the answers apart by comparing against them.
    m_pkButtonBox->DeleteChildren();
    m_pkLeftButton = PlateButton{"NO", LeftButton(0.27f)}.AddTo(*m_pkButtonBox, spOnSelect);
    m_pkRightButton = PlateButton{"YES", RightButton(0.27f)}.AddTo(*m_pkButtonBox, spOnSelect);

    UIScreen::Show(pkParams);
    // Hiding comes after the base Show, so the portraits stay out of sight whatever that does to
    // the children, until OfferTeams shows them.
    for (UIObject* pkPortrait : m_apkPortraits)
        pkPortrait->Hide();
}

void UIJoinGameScreen::Update(float fTime, float fDeltaTime)
{
    // A controller that is no longer active cannot answer, so the match goes on without it. Unlike
    // a NO, this does not mark the controller as declined.
    if ((GetInputSystem().m_uiActiveControllers & InputSystem::ControllerBit(m_iController)) == 0)
    {
        ResumeMatch();
        Close();
    }
    else if (m_eStep == Step::ACCEPTED)
    {
        // Null leaves m_iPressed as it was, and OfferTeams does not read it; the call only moves
        // the dialogue on to the team choice.
        AdvanceState(nullptr);
    }
    UIScreen::Update(fTime, fDeltaTime);
}

void UIJoinGameScreen::AdvanceState(UIObject* pkObject)
{
    if (pkObject == m_pkLeftButton || pkObject == m_pkRightButton)
    {
        m_iPressed = pkObject == m_pkLeftButton ? LEFT_PRESSED : RIGHT_PRESSED;
    }
    else if (pkObject)
    {
        QM_REPORT("Join game screen got an event from a non-button.");
        m_iPressed = OTHER_PRESSED;
    }

    switch (m_eStep)
    {
    case Step::QUESTION:
        AnswerQuestion();
        break;
    case Step::ACCEPTED:
        OfferTeams();
        break;
    case Step::TEAM_CHOICE:
        Join(m_iPressed == LEFT_PRESSED ? SIDE_AWAY : SIDE_HOME);
        break;
    }
}

void UIJoinGameScreen::AnswerQuestion()
{
    // Only the left button declines. RIGHT_PRESSED and OTHER_PRESSED both go on to joining.
    if (m_iPressed == LEFT_PRESSED)
    {
        GetInputSystem().m_uiDeclinedControllers |= InputSystem::ControllerBit(m_iController);
        ResumeMatch();
        Close();
    }
    else if (GetTeam(SIDE_HOME).IsComputerControlled())
    {
        // The newcomer takes the side opposite the computer's home team. If the computer plays
        // both sides, this test comes first and the newcomer gets the away side.
        Join(SIDE_AWAY);
    }
    else if (GetTeam(SIDE_AWAY).IsComputerControlled())
    {
        Join(SIDE_HOME);
    }
    else
    {
        m_eStep = Step::ACCEPTED;
    }
}

void UIJoinGameScreen::OfferTeams()
{
    m_eStep = Step::TEAM_CHOICE;
    for (UIObject* pkPortrait : m_apkPortraits)
        pkPortrait->Show();
    m_pkPanel->SetTexture(GetTallPanel(m_iController));
    m_pkPrompt->SetText("Please select a team");

    m_pkButtonBox->DeleteChildren();
    m_pkLeftButton = AddTeamButton(SIDE_AWAY, LeftButton(0.32f));
    m_pkRightButton = AddTeamButton(SIDE_HOME, RightButton(0.32f));
}

UIButton* UIJoinGameScreen::AddTeamButton(TeamSide eSide, const UILayoutParams& kLayout)
{
    UITextParams kName{GetQuarterbackName(eSide), TEAM_NAME_STYLE};
    auto* pkButton = m_pkButtonBox->Add<UIButton>(kLayout);
    pkButton->CreateVisual({}, kName);

    // The same text is used twice: the look under the cursor keeps the name and font but is
    // lighter and has its own layout.
    kName.kStyle.kColor = Lighten(Color(kName.kStyle.kColor));
    kName.kLayout = At(0.02f, 0.02f, CENTER);
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, {}, kName);
    pkButton->RegisterEventHandleObj(MakeRef<UIEHOJoinGameButtonSelected>(), EVENT_SELECT);
    return pkButton;
}

// The game stays paused until the new player's options are closed.
void UIJoinGameScreen::Join(TeamSide eSide)
{
    GetInputSystem().m_uiJoinedControllers |= InputSystem::ControllerBit(m_iController);
    GetTeam(eSide).AddController(m_iController);
    Close();

    UIManager* pkManager = UIManager::GetInstance();
    // The options screen dresses itself for its controller in Show, so the controller has to be
    // set before ShowScreen.
    pkManager->GetScreen<UIJoinOptionsScreen>()->SetController(m_iController);
    pkManager->ShowScreen(SCREEN_JOIN_OPTIONS);
}

void UIJoinGameScreen::Close()
{
    // Takes back the extra cursor that Show gave to the joining controller; every way out of this
    // screen must pass here.
    UIManager::GetInstance()->SetExtraCursorController(NO_CONTROLLER);
    UIManager::GetInstance()->HideScreen(ID);
}
} // namespace IGUI
