/*
 * Types the practice instructions letter by letter into a strip at the bottom of the screen, with
 * an icon beside them. Update polls Practice for the current situation; a change makes LoadText
 * fetch the new message and rewind the typing, and Type then reveals it a little further on each
 * update. Situation 0 means that there is nothing to show. While one of the listed menus is up,
 * the polling, typing and animation all stand still and resume where they stopped.
 */
#include "InGameUI/screens/UIPracticeTextScreen.h"

#include "InGameUI/MatchAccess.h"
#include "InGameUI/UIManager.h"
#include "InGameUI/UIStyle.h"
#include "input/InputManager.h"
#include "match/Practice.h"
#include "match/TeamManager.h"

#include <algorithm>

namespace IGUI
{
namespace
{
/// The strip keeps its own time, because the game is paused while many of its texts are typed.
constexpr float FRAME_SECONDS = 1.0f / 30.0f;
// Divides the time per letter: 1/30 of a second becomes 1/120, or about four letters per update.
constexpr float HURRY_FACTOR = 4.0f;

constexpr float BAND_HEIGHT = 0.275f;
constexpr float BAND_ALPHA = 0.5f;
constexpr float LINE_PITCH = 0.116f;
// Given as a share of the screen. The layout below divides it by the band's height, as the icon is
// placed inside the band: 0.15 / 0.275 is about 0.55 of the band.
constexpr float ICON_HEIGHT = 0.15f;
constexpr int LAST_LINE = UIPracticeTextScreen::NUM_LINES - 1;
constexpr int BLANK_LINES = 2;

constexpr UILayoutParams BAND_LAYOUT = {0.0f, 0.0f, 1.0f, BAND_HEIGHT, BOTTOM_CENTER, BOTTOM_CENTER};
constexpr UILayoutParams ICON_LAYOUT = {
    -0.04f, 0.72f, ICON_HEIGHT * 0.75f, ICON_HEIGHT / BAND_HEIGHT, TOP_RIGHT, BOTTOM_RIGHT};

// Counts upwards from the bottom: the last line sits at -0.172 and the one before it at -0.288.
UILayoutParams GetLineLayout(int iLine)
{
    const float fY = -0.172f - static_cast<float>(LAST_LINE - iLine) * LINE_PITCH;
    return {0.04f, fY, 0.4f, 0.05f, BOTTOM_LEFT, BOTTOM_LEFT};
}

/// The strip stands still under these.
constexpr std::array MENUS = {SCREEN_PRACTICE_MENU, SCREEN_OPTIONS,     SCREEN_CONFIRMATION,
                              SCREEN_JOIN_GAME,     SCREEN_REJOIN_GAME, SCREEN_JOIN_OPTIONS};

using Lines = std::array<std::string, UIPracticeTextScreen::NUM_LINES>;

bool IsMenuUp()
{
    return std::ranges::any_of(MENUS,
                               [](UIScreenID eID) { return UIManager::GetInstance()->IsScreenShown(eID); });
}

bool IsPlayerHurrying()
{
    return InputManager::GetInstance().IsTriggered(GetTeam(SIDE_AWAY).GetFirstController(), SPECIAL_MODIFIER);
}

/// True for the lines that tell the player what to do next.
bool IsPromptLine(PracticePrompt ePrompt, const Lines& akLines, int iLine)
{
    switch (ePrompt)
    {
    case PracticePrompt::Instruction:
        return true;
    case PracticePrompt::Popup:
        // Besides the last line, blank ones count too, which has no visible effect as they hold no
        // text.
        return iLine == LAST_LINE || akLines[iLine].empty();
    case PracticePrompt::CompactPopup:
        // Adds the line just before a blank one. The last two lines are accepted by the first
        // test, which also keeps iLine + 1 inside the array.
        return iLine >= LAST_LINE - 1 || akLines[iLine].empty() || akLines[iLine + 1].empty();
    default:
        return false;
    }
}
} // namespace

UIPracticeTextScreen* UIPracticeTextScreen::Create()
{
    UIPracticeTextScreen* pkScreen = UIManager::Build<UIPracticeTextScreen>();
    Practice::GetInstance();
    return pkScreen;
}

UIPracticeTextScreen::UIPracticeTextScreen() : UIScreen(WhilePaused::TAKE_INPUT)
{
    m_pkBand = Add<UIContainerObject>(BAND_LAYOUT);
    m_pkBand->CreateVisual(UITextureParams{PICTURE_WHITE_BLOCK, FILL_PARENT, Color(0.1f)});
    m_pkBand->SetAlpha(0.0f, false);

    for (int i = 0; i < NUM_LINES; ++i)
        m_apkLines[i] = m_pkBand->AddText(
            {"", {FONT_SMALL, 12, YELLOW, SHADOWED}, At(0.0f, 0.0f, BOTTOM_LEFT)}, GetLineLayout(i));
    m_kIcon.Create(*m_pkBand, ICON_LAYOUT);
}

void UIPracticeTextScreen::LayOut()
{
    // The band goes first, because the lines and the icon are placed relative to it.
    m_pkBand->Layout(BAND_LAYOUT, *this);
    for (int i = 0; i < NUM_LINES; ++i)
        m_apkLines[i]->Layout(GetLineLayout(i), *m_pkBand);
    m_kIcon.GetObject().Layout(ICON_LAYOUT, *m_pkBand);
}

void UIPracticeTextScreen::Show(const UIObjectShowParams*)
{
    SetAccessMask(ACCESS_NONE);
    // Stays hidden until LoadText has an icon to start.
    m_kIcon.GetObject().Hide();
}

void UIPracticeTextScreen::Update(float fTime, float fDeltaTime)
{
    if (!IsMenuUp())
    {
        const float fLetterTime = IsPlayerHurrying() ? FRAME_SECONDS / HURRY_FACTOR : FRAME_SECONDS;
        LayOut();
        const int iSituation = Practice::GetInstance()->GetSituation();
        // Loading comes before the timer is lowered, so at normal speed a new text takes its first
        // typing step in this same update.
        if (iSituation != m_iSituation)
            LoadText(iSituation, fLetterTime);

        // A fixed step instead of fDeltaTime, so the typing speed follows the number of updates.
        m_fTypingTimer -= FRAME_SECONDS;
        m_pkBand->SetAlpha(m_iSituation != 0 ? BAND_ALPHA : 0.0f, false);
        if (m_iSituation != 0)
            Type(fLetterTime);
        m_kIcon.Animate(FRAME_SECONDS, 1.0f, true);
    }
    // Called even under a menu, so only the strip's own work is held back.
    UIScreen::Update(fTime, fDeltaTime);
}

void UIPracticeTextScreen::LoadText(int iSituation, float fLetterTime)
{
    m_iSituation = iSituation;
    const PracticeMessage kMessage = Practice::GetPracticeMessage(iSituation, 0);
    const int iFirstLine = Practice::GetInstance()->GetRules().bTwoBlankLines ? BLANK_LINES : 0;
    // With two blank lines the message moves down, and its last two lines no longer fit and are
    // dropped.
    for (int i = 0; i < NUM_LINES; ++i)
        m_akFullLines[i] = i < iFirstLine ? "" : kMessage.akLines[i - iFirstLine];

    const ColorA kPromptColor(1.0f, 0.3f, 0.3f, 1.0f);
    for (int i = 0; i < NUM_LINES; ++i)
    {
        m_apkLines[i]->SetText("");
        // Judged on the shifted lines, so the blank ones put in front count as empty here.
        m_apkLines[i]->SetTextColor(IsPromptLine(kMessage.ePrompt, m_akFullLines, i) ? kPromptColor : YELLOW);
    }

    // Situation 0 leaves the typing state alone, since Update does not call Type for it and the
    // next real text resets it.
    if (iSituation != 0)
    {
        m_bTyping = true;
        m_iTypedLine = 0;
        m_uiTypedLetters = 0;
    }
    // Also clears what the timer ran up while idle; otherwise the new text would appear in one
    // burst.
    m_fTypingTimer = fLetterTime;
    m_kIcon.Start(kMessage.kIcons);
    m_kIcon.GetObject().SetVisible(true);
}

void UIPracticeTextScreen::Type(float fLetterTime)
{
    // Several letters can fall due in one update. When hurrying, the timer drops by 1/30 and each
    // letter adds back 1/120, so about four steps run.
    while (m_bTyping && m_fTypingTimer <= 0.0f)
    {
        m_fTypingTimer += fLetterTime;
        const std::string& kLine = m_akFullLines[m_iTypedLine];
        // Writes first and counts afterwards, so a line takes one step more than it has letters:
        // "Go" shows as "", "G", "Go". An empty line costs one step.
        m_apkLines[m_iTypedLine]->SetText(kLine.substr(0, m_uiTypedLetters));
        if (m_uiTypedLetters < kLine.size())
        {
            ++m_uiTypedLetters;
        }
        else
        {
            m_uiTypedLetters = 0;
            // Typing ends once the last line is complete, and the loop's test then keeps
            // m_iTypedLine from being used past the end.
            m_bTyping = ++m_iTypedLine < NUM_LINES;
        }
    }
}
} // namespace IGUI
