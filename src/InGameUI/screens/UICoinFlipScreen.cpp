/*
 * Runs the coin toss as a chain of states, from the call of heads or tails to handing the result
 * to the match. Buttons, timers and the flip click lead to AdvanceState, which moves m_eState on;
 * EnterState then sets up the texts, pictures and timer of the new state. m_eActingSide says whose
 * turn it is, and m_eChosen holds the latest answer, whose meaning changes with the question. A
 * computer side answers on a timer, through the same buttons as a person.
 */
#include "InGameUI/screens/UICoinFlipScreen.h"

#include "InGameUI/Countdown.h"
#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "InGameUI/hud/HUD.h"
#include "core/config/TuningData.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "input/InputManager.h"
#include "match/GameStateManager.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"
#include "world/effects/EffectManager.h"

#include <span>
#include <utility>

namespace IGUI
{
namespace
{
constexpr const char* COIN_EFFECT = "CoinFlip";
constexpr const char* TITLE = "Coin Toss";
constexpr ColorA ORANGE(1.0f, 0.5f, 0.1f, 1.0f);

// Seconds.
constexpr float COMPUTER_THINKING_TIME = 3.0f;
// Measured in time left: of the 3 seconds of thinking, the first passes idly and the cursor rests
// on the choice for the last 2.
constexpr float COMPUTER_POINTING_TIME = 2.0f;
constexpr float FLIP_CALL_DELAY = 1.0f;
// Flight, landing and result follow each other without input, 1.9 + 1.0 + 2.5 = 5.4 seconds in
// total.
constexpr float FLIGHT_TIME = 1.9f;
constexpr float LANDED_TIME = 1.0f;
constexpr float RESULT_TIME = 2.5f;
constexpr float SUMMARY_TIME = 3.0f;

// The panel comes in several heights.
constexpr int SHORT_PANEL = 1;
constexpr int MEDIUM_PANEL = 2;
constexpr int TALL_PANEL = 4;

/// The toss's texts are written into a line of 80 characters: a longer one loses its end.
std::string FitLine(std::string kLine)
{
    // One place of the 80 is kept back, so a line of 90 characters keeps its first 79.
    constexpr std::size_t LINE_LENGTH = 80 - 1;
    if (kLine.size() > LINE_LENGTH)
        kLine.resize(LINE_LENGTH);
    return kLine;
}

UITextureParams GetPanelPicture(int iHeight)
{
    return {engine::Format("HUD\\CoinflipPanels\\panel_height%d.NIF", iHeight)};
}

UITextureParams GetFieldEndPicture(const char* pcSuffix, float fX)
{
    return {"HUD\\CoinflipFieldDirection\\" + GetFieldFolder() + pcSuffix, {fX, 0.42f, 0.3f, 0.2f}};
}

/// A button that covers a picture and has its plate below it.
PlateButton PictureButton(const char* pcLabel, const UILayoutParams& kLayout, float fPlateHeight)
{
    return {.kLabel = pcLabel,
            .kLayout = kLayout,
            .fHoverShift = 0.01f,
            .kPlateLayout = {0.0f, 0.0f, 1.0f, fPlateHeight, BOTTOM_CENTER, BOTTOM_CENTER},
            .kLabelLayout = At(0.0f, -0.05f, BOTTOM_CENTER)};
}

void HideAll(std::span<UIObject* const> kObjects)
{
    for (UIObject* pkObject : kObjects)
        pkObject->Hide();
}

bool IsOvertime()
{
    // Later extra periods count as overtime too, not just the first.
    return ScoreManager::GetInstance()->GetQuarterIndex() >= ScoreManager::OVERTIME;
}

void StopCoinEffect()
{
    // The destructor comes through here as well, so the effect manager may no longer exist.
    if (!EffectManager::Exists())
        return;
    EffectManager* pkEffects = EffectManager::GetInstance();
    if (EffectManager::EffectListElement* pkCoin = pkEffects->FindActiveEffect(COIN_EFFECT))
        pkEffects->RequestStop(pkCoin);
}

// Turns the press of a button into EVENT_CHOICE and sends it up to the screen's handler. The event
// goes up even when choices are not accepted; just the sound is held back, and Update drops the
// choice.
class UIEHOCoinFlipButtonSelected : public UIEventHandleObj
{
public:
    bool operator()(UIEventID, UIObject* pkObject, UIEventHandleData&) override
    {
        const auto* pkScreen = UIManager::GetInstance()->GetScreen<UICoinFlipScreen>();
        if (!QM_ASSERT(pkScreen))
            return true;
        if (pkScreen->AcceptsChoices())
            PostSound(SOUND_SELECT);
        pkObject->SendUp(EVENT_CHOICE);
        return true;
    }
};

using UIEHOCoinFlipAdvanceState =
    UIEHOScreenOperation<&UICoinFlipScreen::SetPendingButton, "IGUI::UIEHOCoinFlipAdvanceState::operator()">;
} // namespace

UICoinFlipScreen* UICoinFlipScreen::Create()
{
    return UIManager::Build<UICoinFlipScreen>();
}

UICoinFlipScreen::UICoinFlipScreen() : UIScreen(WhilePaused::BLOCK_INPUT)
{
    CreateVisual(UITextureParams{"HUD\\blue_bar.NIF", {0.0f, 0.07f, 1.0f, 0.1f}, Color(0.9f)});
    m_pkPanel = AddPicture(GetPanelPicture(TALL_PANEL), {0.15f, 0.205f, 0.8f, 1.0f});
    m_apkTeamLabels[SIDE_AWAY] =
        AddText({GetTeamName(SIDE_AWAY), TEAM_NAME_STYLE, At(0.17f, 0.1f, TOP_LEFT)});
    m_apkTeamLabels[SIDE_HOME] =
        AddText({GetTeamName(SIDE_HOME), TEAM_NAME_STYLE, At(-0.17f, 0.1f, TOP_RIGHT)});
    m_pkTitle = AddText({TITLE, {FONT_DISPLAY, 15, ORANGE, SHADOWED}, At(0.0f, 0.23f, TOP_CENTER)});

    m_pkChooserPanel = Add(FILL_PARENT);
    // "NOT SET" stands until PrepareChooser writes CPU or PLAYER.
    m_pkChooserPanel->CreateVisual(
        UITextureParams{"HUD\\Coin_Player.nif", {0.0f, -0.13f, 0.25f, 0.08f, BOTTOM_CENTER, BOTTOM_CENTER}},
        UITextParams{"NOT SET", {FONT_DISPLAY, 15, ORANGE}, At(0.0f, -0.148f, BOTTOM_CENTER)});

    m_pkInfoLine = AddText({"", BODY_STYLE, At(0.0f, 0.35f, TOP_CENTER)});
    m_pkPromptLine = AddText({"", {FONT_TEXT, 13, NAVY}, At(0.0f, 0.5f, TOP_CENTER)});
    m_pkQuestionLine = AddText({"Choose Heads or Tails", BODY_STYLE, At(0.0f, 0.3f, TOP_CENTER)});
    m_pkReceiveLine = AddText({"", BODY_STYLE, At(0.1f, 0.35f, TOP_CENTER)});

    m_apkCoinFaces[LEFT] = AddPicture(GetCoinPicture(LEFT, {0.25f, 0.36f, 0.1875f, 0.25f}));
    m_apkCoinFaces[RIGHT] = AddPicture(GetCoinPicture(RIGHT, {0.5625f, 0.36f, 0.1875f, 0.25f}));
    m_apkFieldEnds[LEFT] = AddPicture(GetFieldEndPicture("_north.NIF", 0.18f));
    m_apkFieldEnds[RIGHT] = AddPicture(GetFieldEndPicture("_south.NIF", 0.52f));
    // The buttons get a container of their own, so that DeleteButtons can clear its children
    // without touching the rest of the screen.
    m_pkButtonBox = Add<UIContainerObject>(FILL_PARENT);
    m_pkPortrait = Add(FILL_PARENT);

    RegisterEventHandleObj(MakeRef<UIEHOCoinFlipAdvanceState>(), EVENT_CHOICE);
}

UICoinFlipScreen::~UICoinFlipScreen()
{
    StopCoinEffect();
}

// Serves both as the computer's answer and as the toss itself. The cast relies on the values of
// Choice running from 0 without a gap.
UICoinFlipScreen::Choice UICoinFlipScreen::RandomChoice()
{
    return static_cast<Choice>(engine::Random() % NUM_CHOICES);
}

// LEFT is heads and RIGHT is tails. The later questions reuse the pair: LEFT is also Receive and
// North, RIGHT is Kick and South.
UITextureParams UICoinFlipScreen::GetCoinPicture(Choice eFace, const UILayoutParams& kLayout)
{
    return {eFace == LEFT ? "HUD\\ZudOveHeads.NIF" : "HUD\\ZudOveTails.NIF", kLayout};
}

void UICoinFlipScreen::Show(const UIObjectShowParams* pkParams)
{
    // The opening toss finds the screen as it was built; overtime clears away the toss before.
    if (IsOvertime())
    {
        m_eState = STATE_CALL;
        m_eActingSide = SIDE_AWAY;
        DeleteButtons();
        DeleteObject(m_pkResultPicture);
        DeleteObject(m_pkResultText);
        SetPanelHeight(TALL_PANEL);
        m_pkTitle->SetText(TITLE);
    }
    SetButtons(PictureButton("HEADS", {0.25f, 0.205f, 0.1875f, 0.335f, MIDDLE_LEFT, BOTTOM_LEFT}, 0.25f),
               PictureButton("TAILS", {-0.25f, 0.205f, 0.1875f, 0.335f, MIDDLE_RIGHT, BOTTOM_RIGHT}, 0.25f));

    PostSound("Stop_" + GetFieldFolder());
    PostSound("Play_choose");
    // Needs the acting side and the buttons to be in place, because a computer side's pick is an
    // index into those buttons.
    PrepareChooser();

    UIScreen::Show(pkParams);
    ShowActingTeam();
    // Hidden after the base class's Show, so that this has the last word on what is visible at the
    // start.
    HideAll(std::array{m_pkInfoLine, m_pkPromptLine, m_pkReceiveLine, m_pkPortrait});
    HideAll(m_apkFieldEnds);
    // A leftover step time or click from an earlier toss would otherwise move the new one on.
    m_fStepTimer = 0.0f;
    m_pkPendingButton = nullptr;
}

void UICoinFlipScreen::SetButtons(const PlateButton& kLeft, const PlateButton& kRight)
{
    DeleteButtons();
    const auto spOnSelect = MakeRef<UIEHOCoinFlipButtonSelected>();
    m_apkButtons = {kLeft.AddTo(*m_pkButtonBox, spOnSelect), kRight.AddTo(*m_pkButtonBox, spOnSelect)};
}

void UICoinFlipScreen::DeleteButtons()
{
    m_pkButtonBox->DeleteChildren();
    m_apkButtons = {};
    // A click still waiting would point at a deleted button, so it is dropped together with the
    // buttons.
    m_pkPendingButton = nullptr;
}

void UICoinFlipScreen::DeleteObject(UIObject*& pkObject)
{
    // The caller's pointer is nulled before the object goes, so a second call does nothing. The
    // result picture and text rely on this, as they do not exist before the first toss.
    if (pkObject)
        DeleteChildObj(std::exchange(pkObject, nullptr));
}

void UICoinFlipScreen::SetPanelHeight(int iHeight)
{
    m_pkPanel->SetTexture(GetPanelPicture(iHeight));
}

void UICoinFlipScreen::ShowResultPicture(float fY)
{
    // Called at the landing and again at the result, with another height; the earlier picture is
    // removed so that the coin is not shown twice.
    DeleteObject(m_pkResultPicture);
    m_pkResultPicture =
        AddPicture(GetCoinPicture(m_eTossResult, {0.5f, fY, 0.1875f, 0.25f, TOP_LEFT, CENTER}));
}

// A side is shown by two things that must agree: its name on this screen and its portrait on the
// HUD, which may not exist.
void UICoinFlipScreen::ShowTeam(TeamSide eSide, bool bShow)
{
    m_apkTeamLabels[eSide]->SetVisible(bShow);
    if (HUD* pkHUD = HUD::GetInstance())
        pkHUD->SetPictureVisible(eSide == SIDE_HOME ? HUD::PICTURE_HOME_PORTRAIT : HUD::PICTURE_AWAY_PORTRAIT,
                                 bShow);
}

void UICoinFlipScreen::ShowActingTeam()
{
    ShowTeam(m_eActingSide, true);
    ShowTeam(OtherSide(m_eActingSide), false);
}

// Hands the current question to the acting side, so m_eActingSide must be settled before the call.
// A computer side has its answer drawn here and merely acted out later by UpdateComputer; for a
// person the computer's timer is set to 0, which keeps UpdateComputer idle.
void UICoinFlipScreen::PrepareChooser()
{
    const int iController = GetTeam(m_eActingSide).GetFirstController();
    SetAccessMask(AccessFor(iController));
    if (iController == NO_CONTROLLER)
    {
        PostSound(SOUND_ROLLOVER);
        m_fComputerTimer = COMPUTER_THINKING_TIME;
        m_eComputerChoice = RandomChoice();
        m_bComputerRolloverPosted = false;
        m_pkChooserPanel->SetText("CPU");
        m_pkChooserPanel->SetTextColor({0.8f, 0.8f, 0.8f, 1.0f});
    }
    else
    {
        m_fComputerTimer = 0.0f;
        m_pkChooserPanel->SetText("PLAYER");
        m_pkChooserPanel->SetTextColor(Lighten(UIManager::GetPlayerColor(iController)));
    }
    m_pkChooserPanel->Show();
}

// False in the states that move on by m_fStepTimer, so a click during the flight or the summary
// cannot cut them short.
bool UICoinFlipScreen::AcceptsChoices() const
{
    return m_eState != STATE_FLIGHT && m_eState != STATE_LANDED && m_eState != STATE_RESULT &&
           m_eState != STATE_SUMMARY;
}

void UICoinFlipScreen::Update(float fTime, float fDeltaTime)
{
    UpdateComputer(fDeltaTime);
    // A timer set while entering the next state starts counting in the next Update, as this one
    // has already been checked.
    if (RunsOut(m_fStepTimer, fDeltaTime))
        AdvanceState(nullptr);
    // Checked before the waiting button, so the choice that leads to this state cannot also flip
    // the coin in the same Update.
    if (m_eState == STATE_CONFIRM_FLIP && IsFlipRequested())
        AdvanceState(nullptr);
    // Nothing is set up on entering this state. In overtime the timer above can lead into it, and
    // it is then left within the same Update.
    if (m_eState == STATE_TRANSIT)
        AdvanceState(nullptr);

    // A click waits here instead of advancing inside the button's own event, where DeleteButtons
    // would destroy the button that is still handling it. Taking it out first also discards a
    // click that comes at the wrong time.
    UIButton* pkPending = std::exchange(m_pkPendingButton, nullptr);
    if (pkPending && AcceptsChoices())
        AdvanceState(pkPending);
    UIScreen::Update(fTime, fDeltaTime);
}

void UICoinFlipScreen::UpdateComputer(float fDeltaTime)
{
    // Only the computer's own question counts down.
    if (m_fComputerTimer <= 0.0f)
        return;

    UIButton* pkButton = m_apkButtons[m_eComputerChoice];
    if (RunsOut(m_fComputerTimer, fDeltaTime))
    {
        // Takes the same road as a person's press, through the button's select handler.
        pkButton->SendDown(EVENT_SELECT);
    }
    else if (m_fComputerTimer <= COMPUTER_POINTING_TIME)
    {
        pkButton->SendDown(EVENT_CURSOR_OVER);
        // The cursor event is sent again in each step of the pointing time; the flag keeps the
        // sound to one.
        if (!std::exchange(m_bComputerRolloverPosted, true))
            PostSound(SOUND_ROLLOVER);
    }
}

bool UICoinFlipScreen::IsFlipRequested() const
{
    // The snap button is read straight from the input manager and not through a UI event, so the
    // pause has to be checked here.
    return !IsGamePaused() &&
           InputManager::GetInstance().IsTriggered(GetTeam(m_eActingSide).GetFirstController(), PLAYER_SNAP);
}

// Moves the toss one state on. A button records its answer in m_eChosen first; null means that
// time or the flip click moved it, and the former answer stands. An unknown button is reported and
// changes nothing.
void UICoinFlipScreen::AdvanceState(UIButton* pkButton)
{
    if (pkButton)
    {
        if (pkButton != m_apkButtons[LEFT] && pkButton != m_apkButtons[RIGHT])
        {
            QM_REPORT("Coin flip screen got an event from a non-button.");
            return;
        }
        m_eChosen = pkButton == m_apkButtons[LEFT] ? LEFT : RIGHT;
    }

    if (m_eState == STATE_CALL)
        PostDelayedSound("Play_flip_it", FLIP_CALL_DELAY);

    if (m_eState == STATE_RESULT && IsOvertime())
    {
        // The winner must be worked out before m_eChosen is overwritten, since it still holds the
        // call. LEFT is then filled in for the winner, the same value that the Receive button
        // gives.
        PassToWinner();
        SetPanelHeight(TALL_PANEL);
        m_eChosen = LEFT;
        m_eState = STATE_TRANSIT;
    }
    else if (m_eState != STATE_DONE)
    {
        // The numeric order of State is the order of the toss, so a state put in between changes
        // the flow.
        m_eState = static_cast<State>(m_eState + 1);
    }
    EnterState();
}

void UICoinFlipScreen::EnterState()
{
    switch (m_eState)
    {
    case STATE_CONFIRM_FLIP:
        return EnterConfirmFlip();
    case STATE_FLIGHT:
        return EnterFlight();
    case STATE_LANDED:
        return EnterLanded();
    case STATE_RESULT:
        return EnterResult();
    case STATE_KICK_OR_RECEIVE:
        return EnterKickOrReceive();
    case STATE_CHOOSE_END:
        return EnterChooseEnd();
    case STATE_SUMMARY:
        return EnterSummary();
    case STATE_DONE:
        return Finish();
    case STATE_CALL:
    case STATE_TRANSIT:
        return;
    }
}

void UICoinFlipScreen::EnterConfirmFlip()
{
    DeleteButtons();
    if (GetTeam(m_eActingSide).IsComputerControlled())
    {
        // A computer has no flip to confirm, so this goes straight on into the flight from within
        // EnterState. Nothing may follow it here, as the state has already changed.
        AdvanceState(nullptr);
        return;
    }

    m_pkQuestionLine->Hide();
    HideAll(m_apkCoinFaces);
    m_pkInfoLine->SetText(m_eChosen == LEFT ? "You Chose Heads!" : "You Chose Tails!");
    m_pkInfoLine->Show();
    PostSound(m_eChosen == LEFT ? "Play_heads" : "Play_tails");
    m_pkPromptLine->SetText("Click to Flip the Coin!");
    m_pkPromptLine->Show();
    SetPanelHeight(MEDIUM_PANEL);
}

void UICoinFlipScreen::EnterFlight()
{
    HideAll(
        std::array{m_pkPanel, m_pkTitle, m_pkChooserPanel, m_pkInfoLine, m_pkPromptLine, m_pkQuestionLine});
    HideAll(m_apkCoinFaces);

    // The toss is decided before the coin flies, because the effect to play depends on the face it
    // will land on.
    m_eTossResult = RandomChoice();
    StopCoinEffect();
    // Started under the name COIN_EFFECT, by which StopCoinEffect finds it whichever face was
    // drawn.
    EffectManager::GetInstance()->StartEffectInMap(
        EFFECT_MAP_GLOBAL, m_eTossResult == LEFT ? "BigFlipHeads" : "BigFlipTails", COIN_EFFECT);
    PostSound("Play_Coin_Toss");
    m_fStepTimer = FLIGHT_TIME;
}

void UICoinFlipScreen::EnterLanded()
{
    StopCoinEffect();
    PostSound("Stop_Coin_Toss");
    PostSound("Play_CoinDrop");
    ShowResultPicture(0.77f);
    m_fStepTimer = LANDED_TIME;
}

void UICoinFlipScreen::EnterResult()
{
    // m_eChosen is still the call here, as no question has been put since. A call of heads with a
    // toss of tails loses.
    const bool bCallerWon = m_eChosen == m_eTossResult;
    m_pkPanel->Show();
    m_pkTitle->Show();
    m_pkTitle->SetText(bCallerWon ? "YOU WIN" : "YOU LOSE");
    PostSound(bCallerWon ? "Play_you_win" : "Play_you_lose");

    ShowResultPicture(0.45f);
    DeleteObject(m_pkResultText);
    m_pkResultText = AddText(
        {m_eTossResult == LEFT ? "It's Heads" : "It's Tails", BODY_STYLE, At(0.0f, 0.6f, TOP_CENTER)});
    m_fStepTimer = RESULT_TIME;
}

void UICoinFlipScreen::PassToWinner()
{
    // Valid just while m_eChosen holds the call. If the away side calls heads and tails comes up,
    // the home side acts from here on.
    if (m_eChosen != m_eTossResult)
        m_eActingSide = OtherSide(m_eActingSide);
}

void UICoinFlipScreen::EnterKickOrReceive()
{
    SetButtons({"Receive", {0.27f, 0.2f, 0.15f, 0.08f, MIDDLE_LEFT, MIDDLE_LEFT}, BUTTON_STYLE, 0.01f},
               {"Kick", {-0.27f, 0.2f, 0.15f, 0.08f, MIDDLE_RIGHT, MIDDLE_RIGHT}, BUTTON_STYLE, 0.01f});
    // Passing the turn comes before the chooser, the team display and the title, which would
    // otherwise name the caller and not the winner.
    PassToWinner();
    PrepareChooser();
    ShowActingTeam();

    m_pkInfoLine->Hide();
    m_pkTitle->SetText(
        FitLine(engine::Format("%s WINS AND CHOOSES!", GetQuarterbackName(m_eActingSide).c_str())));
    m_pkResultText->SetText("Would you like to Kick or Receive?");
    SetPanelHeight(TALL_PANEL);
}

// The side that kicks chooses the end.
void UICoinFlipScreen::EnterChooseEnd()
{
    SetButtons(PictureButton("NORTH", {0.18f, 0.205f, 0.31f, 0.29f, MIDDLE_LEFT, BOTTOM_LEFT}, 0.28f),
               PictureButton("SOUTH", {-0.17f, 0.205f, 0.31f, 0.29f, MIDDLE_RIGHT, BOTTOM_RIGHT}, 0.28f));
    // The acting side is the winner, and LEFT means it chose to receive, so the turn goes to the
    // other side. A winner who chose to kick keeps it.
    if (m_eChosen == LEFT)
        m_eActingSide = OtherSide(m_eActingSide);
    PrepareChooser();
    ShowActingTeam();

    // Both objects were made by EnterResult and must still exist, since HideAll does not check for
    // null.
    HideAll(std::array{m_pkResultText, m_pkResultPicture});
    for (UIObject* pkFieldEnd : m_apkFieldEnds)
        pkFieldEnd->Show();
    m_pkTitle->SetText("FIELD SELECTION");
    m_pkInfoLine->SetText("Which end of the field will you defend?");
    m_pkInfoLine->Show();
}

void UICoinFlipScreen::EnterSummary()
{
    // The buttons of the last question are hidden and disabled, not deleted, so both pointers must
    // still be set from EnterChooseEnd.
    for (UIButton* pkButton : m_apkButtons)
    {
        pkButton->Hide();
        pkButton->SetEnabled(false);
    }
    HideAll(m_apkFieldEnds);
    HideAll(std::array{m_pkInfoLine, m_pkChooserPanel});
    for (TeamSide eSide : BOTH_SIDES)
        ShowTeam(eSide, true);

    // The side that chose the end kicks, so the other one receives. If home won and chose Receive,
    // away chose the end, and the turn now returns to home.
    m_eActingSide = OtherSide(m_eActingSide);
    m_pkTitle->SetText("Let's Play!");
    m_pkReceiveLine->SetText(
        FitLine(engine::Format("%s will receive!", GetQuarterbackName(m_eActingSide).c_str())));
    m_pkReceiveLine->Show();
    m_pkPortrait->CreateVisual(UITextureParams{FitLine(GetPortraitFile(m_eActingSide)),
                                               {0.3f, 0.342f, 0.1875f, 0.25f, TOP_LEFT, CENTER}});
    m_pkPortrait->Show();
    SetPanelHeight(SHORT_PANEL);
    m_fStepTimer = SUMMARY_TIME;
}

// The summary has left the receiving side acting.
void UICoinFlipScreen::Finish()
{
    GameStateManager* pkMatch = GameStateManager::GetInstance();
    // m_eChosen now holds the answer about the field's end, LEFT being North; no choice has been
    // accepted since.
    pkMatch->SetCoinResult(m_eActingSide, m_eChosen == LEFT ? CoinEnd::North : CoinEnd::South);
    pkMatch->SetupKickoff();
    pkMatch->RequestState(MatchState::PlaySelect);

    // The match has already been told to go on, so missing tuning data costs just the
    // announcement, which belongs to the opening toss and is skipped in overtime.
    if (!TuningData::Exists())
        QM_REPORT_IN("IGUI::UICoinFlipScreen::AdvanceState", "Tuning Data not initialized!\n");
    else if (!IsOvertime())
        PostDelayedSound("Play_1st_qtr",
                         TuningData::GetInstance()->m_kGeneral.m_kVOTimers.m_fPlaySelectDelay);
}
} // namespace IGUI
