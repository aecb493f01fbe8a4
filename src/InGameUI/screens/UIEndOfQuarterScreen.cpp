/*
 * Shows both teams' statistics and the best dog in a table at halftime and after the game. The
 * constructor builds the table once with empty texts, and Show fills the cells from the score and
 * team managers each time before the screen appears. Cells are addressed by row and side: the
 * names come first, then the statistics, then the best dog. The row labels, GetStatistics and the
 * Fill methods all rely on that order. The report closes through OK or, when no person is playing,
 * through a timer that Update counts down.
 */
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
constexpr int NAMES_ROW = 0;
constexpr int BEST_DOG_ROW = UIEndOfQuarterScreen::NUM_ROWS - 1;
// Indexed by table row, so statistic i has its label at i + 1. The names row has no label. A new
// statistic needs its label here and its value in GetStatistics at matching places.
constexpr std::array<const char*, UIEndOfQuarterScreen::NUM_ROWS> ROW_LABELS = {"",
                                                                                "TOUCHDOWNS",
                                                                                "INTERCEPTIONS",
                                                                                "HIGHEST-SCORING PLAY",
                                                                                "RUN YARDAGE",
                                                                                "PASS YARDAGE",
                                                                                "KICK-RETURN YARDAGE",
                                                                                "TOTAL YARDAGE",
                                                                                "Most Valuable Pooch:"};

constexpr float AUTO_HIDE_SECONDS = 4.0f;
// Quarter indices count from zero.
constexpr int SECOND_QUARTER = 1;

constexpr float ROW_HEIGHT = 0.08f;
constexpr float NAMES_Y = 0.15f;
constexpr float BEST_DOG_Y = 0.83f;
constexpr float LABEL_X = 0.008f;
constexpr float HOME_X = 0.43f;
constexpr float AWAY_X = -0.23f;

constexpr UITextStyle ROW_STYLE = {FONT_TEXT, 15, SLATE};
constexpr UITextStyle NAMES_STYLE = {FONT_DISPLAY, 15, SLATE, SHADOWED};
constexpr ColorA BEST_DOG_LABEL_COLOR(0.95f, 0.95f, 0.95f, 1.0f);
constexpr Color HIGHLIGHT(0.945f, 0.835f, 0.392f);
constexpr UILayoutParams PORTRAIT_LAYOUT = {0.0f, 0.0f, 0.09f, 0.12f};

constexpr UILayoutParams Row(float fX, float fY)
{
    return {fX, fY, 0.976f, ROW_HEIGHT, TOP_CENTER, TOP_CENTER};
}

// Returns the values in the order of ROW_LABELS, without the names row and the best dog. The total
// has to stay last, as AddStatisticRow highlights the last statistic. With 40 rushing, 120 passing
// and 30 return yards it is 190.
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
    // Slot 0 is left out and empty slots are skipped. With 6, 14 and 14 points in slots 1 to 3 the
    // dog in slot 2 wins, since a later one must score strictly more. A dog without points can
    // still be chosen; the result is null only if all these slots are empty.
    for (int i = 1; i < NUM_TEAM_MEMBERS; ++i)
    {
        const Character* pkDog = kLeader.GetRosterCharacter(i);
        if (pkDog && (!pkBest || pkDog->m_iPointsScored > pkBest->m_iPointsScored))
            pkBest = pkDog;
    }
    return pkBest;
}

// Shared by the OK button and the automatic closing.
void Dismiss()
{
    UIManager::GetInstance()->HideScreen(SCREEN_END_OF_QUARTER);
}

void CloseReport()
{
    ScoreManager::GetInstance();
    Dismiss();
}

using UIEHOEndScreen = UIEHOButtonAction<CloseReport>;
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

    AddNamesRow(*pkPanel);
    for (int i = 0; i < NUM_STATISTICS; ++i)
        AddStatisticRow(*pkPanel, i);
    AddBestDogRow(*pkPanel);

    const PlateButton kOK{"OK", {0.0f, -0.02f, 0.15f, 0.08f, BOTTOM_CENTER, BOTTOM_CENTER}, ROW_STYLE, 0.03f};
    kOK.AddTo(*pkPanel, MakeRef<UIEHOEndScreen>());
}

// The quarterbacks' names head the columns, on both sides of the title.
void UIEndOfQuarterScreen::AddNamesRow(UIContainerObject& kPanel)
{
    m_apkLabels[NAMES_ROW] =
        kPanel.AddText({"", NAMES_STYLE, At(0.5f, 0.0f, TOP_LEFT, TOP_CENTER)}, Row(LABEL_X, NAMES_Y));
    m_aapkValues[NAMES_ROW][SIDE_HOME] =
        kPanel.AddText({"", NAMES_STYLE, At(0.52f, 0.0f, TOP_LEFT, TOP_RIGHT)}, Row(HOME_X, NAMES_Y));
    // The away name uses HOME_X like the home name; the differing text positions, not AWAY_X, set
    // the two apart.
    m_aapkValues[NAMES_ROW][SIDE_AWAY] =
        kPanel.AddText({"", NAMES_STYLE, At(-0.4f, 0.0f, TOP_LEFT)}, Row(HOME_X, NAMES_Y));
}

void UIEndOfQuarterScreen::AddStatisticRow(UIContainerObject& kPanel, int iStatistic)
{
    // Row 0 belongs to the names, so statistic 0 lands in row 1 at 0.15 + 0.08 = 0.23. The total,
    // statistic 6, lands in row 7 at 0.71, which leaves room above the best dog's row at 0.83.
    const int iRow = iStatistic + 1;
    const float fY = NAMES_Y + ROW_HEIGHT * static_cast<float>(iRow);
    const bool bTotal = iStatistic == NUM_STATISTICS - 1;

    OptionalTexture kStripe;
    // Statistics 0, 2, 4 and 6 get a stripe. The total is number 6 and so has a stripe to carry
    // the highlight; moved to an odd place, it would lose it.
    if (iStatistic % 2 == 0)
        kStripe = UITextureParams{PICTURE_WHITE_BLOCK, {-0.012f, -0.16f}, bTotal ? HIGHLIGHT : Color(WHITE)};
    m_apkLabels[iRow] = kPanel.Add(Row(LABEL_X, fY));
    m_apkLabels[iRow]->CreateVisual(kStripe,
                                    UITextParams{"", ROW_STYLE, At(0.5f, 0.0f, TOP_LEFT, TOP_CENTER)});

    const UITextParams kValue{"", ROW_STYLE, At(0.4f, 0.0f, TOP_LEFT, TOP_CENTER)};
    m_aapkValues[iRow][SIDE_HOME] = kPanel.AddText(kValue, Row(HOME_X, fY));
    m_aapkValues[iRow][SIDE_AWAY] = kPanel.AddText(kValue, Row(AWAY_X, fY));
}

void UIEndOfQuarterScreen::AddBestDogRow(UIContainerObject& kPanel)
{
    m_apkLabels[BEST_DOG_ROW] = kPanel.Add(Row(LABEL_X, BEST_DOG_Y));
    m_apkLabels[BEST_DOG_ROW]->CreateVisual(
        UITextureParams{"HUD\\gradient.NIF", {-0.012f, -0.26f}, HIGHLIGHT},
        UITextParams{"", ROW_STYLE, At(0.2f, -0.13f, TOP_LEFT, TOP_CENTER)});
    // This row has two value cells like the others, but they do not hold one value per team:
    // FillBestDog writes the dog's name into the away cell and leaves the home cell blank.
    m_aapkValues[BEST_DOG_ROW][SIDE_HOME] =
        kPanel.AddText({"", ROW_STYLE, At(0.1f, -0.13f, TOP_LEFT, TOP_CENTER)}, Row(HOME_X, BEST_DOG_Y));
    m_aapkValues[BEST_DOG_ROW][SIDE_AWAY] =
        kPanel.AddText({"", ROW_STYLE, At(0.1f, -0.13f, TOP_LEFT)}, Row(0.3f, BEST_DOG_Y));

    for (float fY : {0.815f, 0.892f})
        kPanel.AddPicture({"HUD\\halftime_trim.NIF", {-0.012f, -0.16f, 1.0f, 0.1f}}, Row(LABEL_X, fY));
    m_pkBestDogPortrait = kPanel.AddPicture({"HUD\\dog portraits\\AlienDog2.NIF", PORTRAIT_LAYOUT},
                                            {0.868f, 0.763f, 1.0f, 1.0f, TOP_CENTER, TOP_CENTER});
}

void UIEndOfQuarterScreen::Show(const UIObjectShowParams* pkParams)
{
    // Index 1 gives the halftime title; any other index is taken as the end of the game.
    m_pkTitle->SetText(ScoreManager::GetInstance()->GetQuarterIndex() == SECOND_QUARTER ? "HALFTIME REPORT"
                                                                                        : "POST-GAME REPORT");
    for (int iRow = 0; iRow < NUM_ROWS; ++iRow)
        m_apkLabels[iRow]->SetText(ROW_LABELS[iRow]);
    FillNames();
    FillStatistics();
    FillBestDog();

    UIScreen::Show(pkParams);
    ShowScoreBanner();
    // A person gets no countdown and closes the report with OK. Without one, nobody would press
    // the button, so the report goes away after 4 seconds.
    m_fAutoHideTimer = IsAnyPersonPlaying() ? 0.0f : AUTO_HIDE_SECONDS;
}

void UIEndOfQuarterScreen::Update(float fTime, float fDeltaTime)
{
    if (RunsOut(m_fAutoHideTimer, fDeltaTime))
        Dismiss();
    UIScreen::Update(fTime, fDeltaTime);
}

void UIEndOfQuarterScreen::FillNames()
{
    for (TeamSide eSide : BOTH_SIDES)
    {
        m_aapkValues[NAMES_ROW][eSide]->SetText(GetQuarterbackName(eSide));
        m_aapkValues[NAMES_ROW][eSide]->SetTextColor(YELLOW);
    }
}

// Fills one side's column at a time, but fetches both sides' figures because a value's color
// depends on the comparison.
void UIEndOfQuarterScreen::FillStatistics()
{
    for (TeamSide eSide : BOTH_SIDES)
    {
        const auto aiOwn = GetStatistics(eSide);
        const auto aiOther = GetStatistics(OtherSide(eSide));
        for (int i = 0; i < NUM_STATISTICS; ++i)
        {
            UIObject* pkValue = m_aapkValues[i + 1][eSide];
            pkValue->SetText(std::to_string(aiOwn[i]));
            // The better figure turns red: with 3 touchdowns against 1, only the 3 does. Equal
            // figures both stay slate. The color is set in either case, since a cell may still be
            // red from the last report.
            pkValue->SetTextColor(aiOwn[i] > aiOther[i] ? RED : SLATE);
        }
    }
}

void UIEndOfQuarterScreen::FillBestDog()
{
    m_apkLabels[BEST_DOG_ROW]->SetTextColor(BEST_DOG_LABEL_COLOR);
    // Clears both cells before the search, so that a name from an earlier report does not remain
    // when no dog is found.
    for (UIObject* pkValue : m_aapkValues[BEST_DOG_ROW])
    {
        pkValue->SetText("");
        pkValue->SetTextColor(GOLD);
    }

    const Character* pkDog = FindBestDog();
    if (!pkDog)
        return;
    // A dog named Rex with the number 7 appears as "#7: Rex".
    m_aapkValues[BEST_DOG_ROW][SIDE_AWAY]->SetText(
        engine::Format("#%d: %s", pkDog->GetConfig()->m_kModel.m_iRandomNumber, pkDog->m_kName.c_str()));
    // The model string doubles as the file name, so a new dog model needs a portrait of that name
    // in this folder.
    m_pkBestDogPortrait->SetTexture(
        {engine::Format("HUD\\dog portraits\\%s.NIF", pkDog->GetModelString()), PORTRAIT_LAYOUT});
}
} // namespace IGUI
