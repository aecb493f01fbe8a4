#include "InGameUI/screens/UIEndOfQuarterScreen.h"

#include "InGameUI/Countdown.h"
#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "characters/Character.h"
#include "core/config/CharacterConfiguration.h"
#include "engine/base/Text.h"
#include "match/ScoreManager.h"
#include "match/TeamManager.h"

namespace IGUI
{
namespace
{
constexpr int NUM_STATISTICS = UIEndOfQuarterScreen::NUM_STATISTICS;
constexpr std::array<const char*, NUM_STATISTICS> STATISTIC_NAMES = {
    "TOUCHDOWNS",   "INTERCEPTIONS",       "HIGHEST-SCORING PLAY", "RUN YARDAGE",
    "PASS YARDAGE", "KICK-RETURN YARDAGE", "TOTAL YARDAGE"};

constexpr float AUTO_HIDE_SECONDS = 4.0f;
constexpr int SECOND_QUARTER = 1;

constexpr float ROW_HEIGHT = 0.08f;
constexpr float NAMES_Y = 0.15f;
constexpr float BEST_DOG_Y = 0.83f;
constexpr float LABEL_X = 0.008f;
constexpr float HOME_X = 0.43f;
constexpr float AWAY_X = -0.23f;

constexpr UITextStyle ROW_STYLE = {FONT_TEXT, 15, SLATE};
constexpr Color HIGHLIGHT(0.945f, 0.835f, 0.392f);
constexpr UILayoutParams PORTRAIT_LAYOUT = {0.0f, 0.0f, 0.09f, 0.12f};

constexpr UILayoutParams Row(float fX, float fY)
{
    return {fX, fY, 0.976f, ROW_HEIGHT, TOP_CENTER, TOP_CENTER};
}

std::array<int, NUM_STATISTICS> GetStatistics(TeamSide eSide)
{
    const TeamStatistics& kTeam = ScoreManager::GetInstance()->GetStatistics(eSide);
    const int iTotalYards = kTeam.iRushingYards + kTeam.iPassingYards + kTeam.iReturnYards;
    return {kTeam.iTouchdowns,   kTeam.iInterceptions, kTeam.iBestSingleScore,
            kTeam.iRushingYards, kTeam.iPassingYards,  kTeam.iReturnYards,
            iTotalYards};
}

/// The top scorer of the leading side. Ties go to the home side, and to the dog first on the roster.
const Character* FindBestDog()
{
    const ScoreManager* pkScore = ScoreManager::GetInstance();
    const TeamManager& kLeader =
        GetTeam(pkScore->GetScore(SIDE_AWAY) > pkScore->GetScore(SIDE_HOME) ? SIDE_AWAY : SIDE_HOME);

    const Character* pkBest = nullptr;
    for (int i = 1; i < NUM_TEAM_MEMBERS; ++i)
    {
        const Character* pkDog = kLeader.GetRosterCharacter(i);
        if (pkDog && (!pkBest || pkDog->m_iPointsScored > pkBest->m_iPointsScored))
            pkBest = pkDog;
    }
    return pkBest;
}

void Dismiss()
{
    UIManager::GetInstance()->HideScreen(SCREEN_END_OF_QUARTER);
}

using UIEHOEndScreen = UIEHOButtonAction<Dismiss>;
} // namespace

UIEndOfQuarterScreen* UIEndOfQuarterScreen::Create()
{
    return UIManager::Build<UIEndOfQuarterScreen>();
}

UIEndOfQuarterScreen::UIEndOfQuarterScreen() : UIScreen(WhilePaused::BLOCK_INPUT)
{
    auto* pkPanel = Add<UIContainerObject>({0.05f, 0.05f, 0.9f, 0.9f});
    pkPanel->CreateVisual(UITextureParams{"HUD\\panel_simple.NIF"});
    m_pkTitle = pkPanel->AddText({"", {FONT_DISPLAY, 21, GOLD, SHADOWED}, At(0.0f, 0.0f, TOP_CENTER)},
                                 Row(0.0f, 0.13f));

    pkPanel->AddText({GetQuarterbackName(SIDE_HOME), TEAM_NAME_STYLE, At(0.52f, 0.0f, TOP_LEFT, TOP_RIGHT)},
                     Row(HOME_X, NAMES_Y));
    pkPanel->AddText({GetQuarterbackName(SIDE_AWAY), TEAM_NAME_STYLE, At(-0.4f, 0.0f, TOP_LEFT)},
                     Row(HOME_X, NAMES_Y));
    for (int i = 0; i < NUM_STATISTICS; ++i)
        AddStatisticRow(*pkPanel, i);
    AddBestDogRow(*pkPanel);

    const PlateButton kOK{"OK", {0.0f, -0.02f, 0.15f, 0.08f, BOTTOM_CENTER, BOTTOM_CENTER}, ROW_STYLE, 0.03f};
    kOK.AddTo(*pkPanel, MakeRef<UIEHOEndScreen>());
}

void UIEndOfQuarterScreen::AddStatisticRow(UIContainerObject& kPanel, int iStatistic)
{
    const float fY = NAMES_Y + ROW_HEIGHT * static_cast<float>(iStatistic + 1);
    const bool bTotal = iStatistic == NUM_STATISTICS - 1;

    OptionalTexture kStripe;
    if (iStatistic % 2 == 0)
        kStripe = UITextureParams{PICTURE_WHITE_BLOCK, {-0.012f, -0.16f}, bTotal ? HIGHLIGHT : Color(WHITE)};
    kPanel.Add(Row(LABEL_X, fY))
        ->CreateVisual(kStripe, UITextParams{STATISTIC_NAMES[iStatistic], ROW_STYLE,
                                             At(0.5f, 0.0f, TOP_LEFT, TOP_CENTER)});

    const UITextParams kValue{"", ROW_STYLE, At(0.4f, 0.0f, TOP_LEFT, TOP_CENTER)};
    m_aapkValues[iStatistic][SIDE_HOME] = kPanel.AddText(kValue, Row(HOME_X, fY));
    m_aapkValues[iStatistic][SIDE_AWAY] = kPanel.AddText(kValue, Row(AWAY_X, fY));
}

void UIEndOfQuarterScreen::AddBestDogRow(UIContainerObject& kPanel)
{
    const UITextParams kLabel{"Most Valuable Pooch:",
                              {FONT_TEXT, 15, {0.95f, 0.95f, 0.95f, 1.0f}},
                              At(0.2f, -0.13f, TOP_LEFT, TOP_CENTER)};
    kPanel.Add(Row(LABEL_X, BEST_DOG_Y))
        ->CreateVisual(UITextureParams{"HUD\\gradient.NIF", {-0.012f, -0.26f}, HIGHLIGHT}, kLabel);
    m_pkBestDogName =
        kPanel.AddText({"", {FONT_TEXT, 15, GOLD}, At(0.1f, -0.13f, TOP_LEFT)}, Row(0.3f, BEST_DOG_Y));

    for (float fY : {0.815f, 0.892f})
        kPanel.AddPicture({"HUD\\halftime_trim.NIF", {-0.012f, -0.16f, 1.0f, 0.1f}}, Row(LABEL_X, fY));
    m_pkBestDogPortrait = kPanel.AddPicture({"HUD\\dog portraits\\AlienDog2.NIF", PORTRAIT_LAYOUT},
                                            {0.868f, 0.763f, 1.0f, 1.0f, TOP_CENTER, TOP_CENTER});
}

void UIEndOfQuarterScreen::Show(const UIObjectShowParams* pkParams)
{
    m_pkTitle->SetText(ScoreManager::GetInstance()->GetQuarterIndex() == SECOND_QUARTER ? "HALFTIME REPORT"
                                                                                        : "POST-GAME REPORT");
    FillStatistics();
    FillBestDog();

    UIScreen::Show(pkParams);
    ShowScoreBanner();
    m_fAutoHideTimer = IsAnyPersonPlaying() ? 0.0f : AUTO_HIDE_SECONDS;
}

void UIEndOfQuarterScreen::Update(float fTime, float fDeltaTime)
{
    if (RunsOut(m_fAutoHideTimer, fDeltaTime))
        Dismiss();
    UIScreen::Update(fTime, fDeltaTime);
}

void UIEndOfQuarterScreen::FillStatistics()
{
    for (TeamSide eSide : BOTH_SIDES)
    {
        const auto aiOwn = GetStatistics(eSide);
        const auto aiOther = GetStatistics(OtherSide(eSide));
        for (int i = 0; i < NUM_STATISTICS; ++i)
        {
            m_aapkValues[i][eSide]->SetText(std::to_string(aiOwn[i]));
            m_aapkValues[i][eSide]->SetTextColor(aiOwn[i] > aiOther[i] ? RED : SLATE);
        }
    }
}

void UIEndOfQuarterScreen::FillBestDog()
{
    const Character* pkDog = FindBestDog();
    if (!pkDog)
        return;
    m_pkBestDogName->SetText(
        engine::Format("#%d: %s", pkDog->GetConfig()->m_kModel.m_iRandomNumber, pkDog->m_kName.c_str()));
    m_pkBestDogPortrait->SetTexture(
        {engine::Format("HUD\\dog portraits\\%s.NIF", pkDog->GetModelString()), PORTRAIT_LAYOUT});
}
} // namespace IGUI
