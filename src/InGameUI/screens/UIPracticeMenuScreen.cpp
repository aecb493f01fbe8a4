/*
 * Runs a two-level menu on one set of four rows, which show either the courses or the lessons of
 * the open course. The open course is the state that all else follows: a click or a step back
 * changes it, and Refresh then rewrites the subtitle, labels, paw prints and enabled looks from
 * it. Starting a lesson hands its number to Practice. The screen also keeps track of whether it
 * hid the scoreboard and whether the match was already paused, so that leaving undoes only what
 * the menu itself caused.
 */
#include "InGameUI/screens/UIPracticeMenuScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIHandlers.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "core/config/UI_OutputData.h"
#include "core/sound/SoundManager.h"
#include "match/Practice.h"
#include "world/WorldManager.h"

#include <algorithm>
#include <utility>

namespace IGUI
{
namespace
{
constexpr const char* PRACTICE_BANK = "Practice.bnk";
// The number of lessons serves as the mark for "none", since lessons count from 0 and cannot reach
// it.
constexpr int NO_LESSON = Practice::NUM_LESSONS;
constexpr float PANEL_ALPHA = 0.8f;
// Slightly more than the row height of 0.15, which leaves a thin gap between neighbouring rows.
constexpr float ROW_PITCH = 0.151f;

// The play sound is posted when the course is opened, the stop sound when it is left or the menu
// is shown again.
struct CourseTexts
{
    const char* pcName;
    const char* pcPlaySound;
    const char* pcStopSound;
    std::array<const char*, UIPracticeMenuScreen::NUM_ROWS> apcLessons;
};

// The index is both the course number and the row in the list of courses, so there may be no more
// courses than rows. An empty lesson name pairs with NO_LESSON in the table below.
constexpr std::array<CourseTexts, Practice::NUM_COURSES> PracticeMenuTexts = {{
    {"Doggy Handling",
     "Play_doggie_handling",
     "Stop_doggie_handling",
     {"Doggy Handler", "Tricky Dog", "Free Dog", ""}},
    {"Ball Toss",
     "Play_ball_toss",
     "Stop_ball_toss",
     {"Ball Toss Basics", "Ball Toss Plays", "Free Play", ""}},
    {"Play Time",
     "Play_playtime",
     "Stop_playtime",
     {"Let's Play!", "Just For Kicks!", "Defense", "Practice Game"}},
    {"Handler", "Play_handler", "Stop_handler", {"Movement", "Motion Play", "Full Practice!", ""}},
}};

// Maps a course and a row to the lesson number used by Practice and by the saved progress. Course
// 2, row 3 is lesson 9, "Practice Game". It must stay in step with the lesson names above.
constexpr int PracticeLessonIDs[Practice::NUM_COURSES][UIPracticeMenuScreen::NUM_ROWS] = {
    {0, 1, 2, NO_LESSON},
    {3, 4, 5, NO_LESSON},
    {6, 7, 8, 9},
    {10, 11, 12, NO_LESSON},
};

/// What one row of the panel shows.
struct Row
{
    // The defaults describe an unused row: no label, no paw print, and disabled.
    const char* pcName = "";
    bool bCompleted = false;
    bool bOpen = false;
};

Row DescribeCourse(int iCourse)
{
    return {PracticeMenuTexts[iCourse].pcName, Practice::IsCourseCompleted(iCourse),
            Practice::IsCourseAvailable(iCourse)};
}

Row DescribeLesson(int iCourse, int iRow)
{
    const int iLesson = PracticeLessonIDs[iCourse][iRow];
    // Must return before the progress is read, because NO_LESSON is not a valid index into those
    // flags.
    if (iLesson == NO_LESSON)
        return {};
    const auto& kProgress = UI_OutputData::GetInstance().m_kPractice;
    return {PracticeMenuTexts[iCourse].apcLessons[iRow], kProgress.m_abCompleted[iLesson],
            kProgress.m_abUnlocked[iLesson]};
}

// A plain function, because the BACK button's handler takes an action without a screen. It finds
// the screen through the manager.
void GoBackInMenu()
{
    UIManager::GetInstance()->GetScreen<UIPracticeMenuScreen>()->GoBack();
}

using UIEHOPracticeMenuButtonSelected = UIEHOButtonSelected<>;
using UIEHOPracExitGameButton = UIEHOButtonSelected<UIMenuScreen::EVENT_EXIT_GAME>;
using UIEHOPracOptionsButton = UIEHOButtonSelected<UIMenuScreen::EVENT_OPTIONS>;
using UIEHOPracGoBack = UIEHOButtonAction<GoBackInMenu>;
using UIEHOPracticeMenuScreenButtonSelected =
    UIEHOScreenOperation<&UIPracticeMenuScreen::HandleButton,
                         "IGUI::UIEHOPracticeMenuScreenButtonSelected::operator()">;
using UIEHOPracExitGame = UIEHOScreenOperation<&UIMenuScreen::OpenConfirmation,
                                               "IGUI::UIEHOPracExitGame::operator()", UIPracticeMenuScreen>;
using UIEHOPracOptions = UIEHOScreenOperation<&UIMenuScreen::OpenOptions,
                                              "IGUI::UIEHOPracOptions::operator()", UIPracticeMenuScreen>;
} // namespace

UIPracticeMenuScreen* UIPracticeMenuScreen::Create()
{
    return UIManager::Build<UIPracticeMenuScreen>();
}

UIPracticeMenuScreen::UIPracticeMenuScreen() : UIMenuScreen(ID)
{
    // Paired with the unload in the destructor, so the bank stays loaded for as long as the screen
    // exists, shown or not.
    SoundManager::GetInstance().LoadBank(SoundManager::SLOT_COMMON, PRACTICE_BANK);

    auto* pkPanel = Add<UIContainerObject>({0.1f, 0.06f, 0.8f, 0.75f});
    pkPanel->CreateVisual(UITextureParams{"HUD\\halftime_panel.NIF"});
    pkPanel->SetAlpha(PANEL_ALPHA, false);

    constexpr UILayoutParams HEADING = At(0.0f, 0.2f, TOP_CENTER);
    pkPanel->AddText({"PRACTICE", {FONT_DISPLAY, 25, YELLOW, SHADOWED}, HEADING},
                     {0.0f, 0.0f, 1.0f, 0.1f, TOP_CENTER, TOP_CENTER});
    // Starts empty; Refresh fills in the prompt or the name of the open course.
    m_pkSubtitle = pkPanel->AddText({"", {FONT_DISPLAY, 32, {0.4f, 0.4f, 0.9f, 1.0f}, SHADOWED}, HEADING},
                                    {0.0f, 0.15f, 1.0f, 0.1f, TOP_CENTER, TOP_CENTER});
    for (int iRow = 0; iRow < NUM_ROWS; ++iRow)
        AddRow(*pkPanel, iRow);

    AddBottomButton("QUIT GAME", -0.3f, MakeRef<UIEHOPracExitGameButton>());
    // BACK calls GoBack directly, while its neighbours send events that are handled by the
    // registrations below.
    m_pkBackButton = AddBottomButton("BACK", 0.0f, MakeRef<UIEHOPracGoBack>());
    AddBottomButton("OPTIONS", 0.3f, MakeRef<UIEHOPracOptionsButton>());

    // Until a lesson has been started there is nothing to go back to.
    m_pkBackButton->SendDown(EVENT_DISABLE);

    // One handler object serves both events, and HandleButton tells them apart by the button it
    // receives.
    const auto spOnButton = MakeRef<UIEHOPracticeMenuScreenButtonSelected>();
    RegisterEventHandleObj(spOnButton, EVENT_CHOICE);
    RegisterEventHandleObj(spOnButton, EVENT_BACK);
    RegisterEventHandleObj(MakeRef<UIEHOPracExitGame>(), EVENT_EXIT_GAME);
    RegisterEventHandleObj(MakeRef<UIEHOPracOptions>(), EVENT_OPTIONS);
}

UIPracticeMenuScreen::~UIPracticeMenuScreen()
{
    SoundManager::GetInstance().UnloadBank(PRACTICE_BANK);
}

void UIPracticeMenuScreen::AddRow(UIContainerObject& kPanel, int iRow)
{
    const float fOffset = ROW_PITCH * static_cast<float>(iRow);
    const auto Label = [](const ColorA& kColor) {
        return UITextParams{"", {FONT_DISPLAY, 28, kColor, SHADOWED}};
    };

    // The same button serves for a course and for a lesson, so it carries no meaning of its own
    // and gets its label from Refresh.
    auto* pkButton = kPanel.Add<UIButton>({0.0f, 0.35f + fOffset, 0.9f, 0.15f, TOP_CENTER, TOP_CENTER});
    pkButton->CreateVisual({}, Label(YELLOW));
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, UITextureParams{PICTURE_WHITE_BLOCK},
                             Label(HOVER_GREEN), SOUND_ROLLOVER);
    pkButton->SetStateVisual(UIButton::LOOK_DISABLED, {}, Label({0.6f, 0.6f, 0.6f, 1.0f}));
    pkButton->RegisterEventHandleObj(MakeRef<UIEHOPracticeMenuButtonSelected>(), EVENT_SELECT);

    // The slot in this array is the button's only link to its row: HandleButton searches here to
    // find out which one was clicked.
    m_apkButtons[iRow] = pkButton;
    m_apkPawPrints[iRow] = kPanel.AddPicture({"HUD\\PawPrint.NIF"}, {0.06f, 0.375f + fOffset, 0.075f, 0.1f});
}

UIButton* UIPracticeMenuScreen::AddBottomButton(const char* pcLabel, float fX,
                                                Ref<UIEventHandleObj> spOnSelect)
{
    const PlateButton kPlate{pcLabel, {fX, 0.38f, 0.25f, 0.11f, CENTER, CENTER}, MENU_BUTTON_STYLE};
    UIButton* pkButton = kPlate.AddTo(*this, std::move(spOnSelect));
    kPlate.AddDisabledLook(*pkButton);
    return pkButton;
}

void UIPracticeMenuScreen::Show(const UIObjectShowParams* pkParams)
{
    // Back from the options or the confirmation, the scoreboard is still hidden on this menu's account.
    if (!HideScoreboard())
        m_bHidesScoreboard = true;

    // Static, so the welcome is heard once per run of the program, even if the screen is destroyed
    // and built again.
    static bool s_bWelcomed = false;
    if (!std::exchange(s_bWelcomed, true))
        PostSound("Play_practice");
    // Stops the sounds of all courses, because the open course is forgotten just below and could
    // not be asked later.
    for (const CourseTexts& kCourse : PracticeMenuTexts)
        PostSound(kCourse.pcStopSound);

    m_kOpenCourse.reset();
    Open();
    UIScreen::Show(pkParams);
    // Has to follow the reset above, since it draws whatever m_kOpenCourse says.
    Refresh();
}

void UIPracticeMenuScreen::HandleButton(UIButton* pkButton)
{
    // Null or a foreign button is not found and becomes -1. The branches below check for that
    // before using it as an index.
    const auto it = std::ranges::find(m_apkButtons, pkButton);
    const int iButton = it == m_apkButtons.end() ? -1 : static_cast<int>(it - m_apkButtons.begin());

    if (!pkButton)
    {
        // Posted before the reset, which discards the index that the sound is looked up by.
        if (m_kOpenCourse)
            PostSound(PracticeMenuTexts[*m_kOpenCourse].pcStopSound);
        m_kOpenCourse.reset();
    }
    else if (m_kOpenCourse)
    {
        if (QM_ASSERT(iButton != -1))
            StartLesson(iButton);
    }
    else if (QM_ASSERT_AS(iButton != -1, "0"))
    {
        // In the list of courses the row is the course number, so no table is needed.
        m_kOpenCourse = iButton;
        PostSound(PracticeMenuTexts[iButton].pcPlaySound);
    }
    // Runs on every path, including after a lesson was started or an unknown button was turned
    // down.
    Refresh();
}

// Needs an open course, as m_kOpenCourse is read without a check; HandleButton calls it only in
// that state.
void UIPracticeMenuScreen::StartLesson(int iRow)
{
    RestoreScoreboard();
    Practice::GetInstance()->ShowMessage(PracticeLessonIDs[*m_kOpenCourse][iRow], true, true);
    // From the first lesson on BACK stays enabled, for nothing in this class disables it again.
    m_pkBackButton->SendDown(EVENT_ENABLE);
}

void UIPracticeMenuScreen::GoBack()
{
    if (m_kOpenCourse)
    {
        // Closing a course goes the same way as the back event, so the sound and the rows are
        // handled in one place. The input guard below applies only to leaving the menu.
        HandleButton(nullptr);
        return;
    }
    if (IsInputGuarded())
        return;

    // Only a match that was running when the menu opened is set going again.
    if (!m_bWasPaused)
        ResumeMatch();
    RestoreScoreboard();
    UIManager::GetInstance()->HideScreen(ID);
    WorldManager::GetInstance()->SetJustResumed();
}

void UIPracticeMenuScreen::RestoreScoreboard()
{
    // Clears the flag as it reads it, so a second call does nothing. Without that, a scoreboard
    // hidden by something else could be brought back.
    if (std::exchange(m_bHidesScoreboard, false))
        ShowScoreboard();
}

void UIPracticeMenuScreen::Refresh()
{
    m_pkSubtitle->SetText(m_kOpenCourse ? PracticeMenuTexts[*m_kOpenCourse].pcName : "PICK A COURSE:");
    for (int iRow = 0; iRow < NUM_ROWS; ++iRow)
    {
        // The row number stands for a course or a lesson depending on the state. Both come back as
        // a Row, so the lines below need not know which.
        const Row kRow = m_kOpenCourse ? DescribeLesson(*m_kOpenCourse, iRow) : DescribeCourse(iRow);
        m_apkPawPrints[iRow]->SetVisible(kRow.bCompleted);
        m_apkButtons[iRow]->SetLabel(kRow.pcName);
        m_apkButtons[iRow]->SendDown(kRow.bOpen ? EVENT_ENABLE : EVENT_DISABLE);
    }
}
} // namespace IGUI
