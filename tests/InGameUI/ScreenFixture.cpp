/*
 * Starts a match through MatchFixture and works its screens by simulated mouse and keyboard.
 * Reading and clicking share one walk over the visible object tree of a screen, so hidden parts
 * can be neither read nor found. A click runs from a label to a button, to the middle of its
 * rectangle, to the hand, and then some frames are stepped so that the game can react. Setting up
 * a down writes straight into the match and, where the play selection is already up, shows it
 * again with the new situation.
 */
#include "InGameUI/ScreenFixture.h"

#include "InGameUI/screens/UIPlaySelectScreen.h"

using namespace IGUI;

namespace
{
/// Long enough for a click to arrive and for a menu's input guard to run out.
constexpr int SETTLE_FRAMES = 4;

// Goes depth first, a parent before its children and children in their stored order. An invisible
// object ends its branch, so a visible child of a hidden container is not visited either. The
// order of the lists from Read and Buttons comes from here.
void VisitVisible(const UIObject& kObject, const std::function<void(const UIObject&)>& kVisit)
{
    if (!kObject.IsVisible())
        return;
    kVisit(kObject);
    if (const auto* pkContainer = dynamic_cast<const UIContainerObject*>(&kObject))
    {
        for (const auto& pkChild : pkContainer->GetChildren())
            VisitVisible(*pkChild, kVisit);
    }
}

// Rectangles that merely touch do not overlap: with one at iX 0 and iWidth 10 and the other at iX
// 10, the test 10 < 0 + 10 fails.
bool Overlap(const UIRect& kOne, const UIRect& kOther)
{
    return kOne.iX < kOther.iX + kOther.iWidth && kOther.iX < kOne.iX + kOne.iWidth &&
           kOne.iY < kOther.iY + kOther.iHeight && kOther.iY < kOne.iY + kOne.iHeight;
}

struct FoundButton
{
    std::string kLabel;
    UIButton* pkButton;
};

std::vector<FoundButton> FindButtons(UIScreenID eScreen)
{
    std::vector<FoundButton> kButtons;
    // A screen that is not up gives an empty list, not a failure, so callers can compare against
    // it directly.
    if (!drive::IsScreenShown(eScreen))
        return kButtons;
    VisitVisible(*UIManager::GetInstance()->GetScreen(eScreen),
                 [&](const UIObject& kObject)
                 {
                     const auto* pkButton = dynamic_cast<const UIButton*>(&kObject);
                     // A button that is drawn but disabled, or has no select handler, is left out:
                     // a click on it would choose nothing.
                     if (!pkButton || !pkButton->HasState(UIButton::STATE_ENABLED) ||
                         !pkButton->GetEventHandleObj(EVENT_SELECT))
                         return;
                     const std::string kPicture = kObject.GetTexture() ? kObject.GetTexture()->GetFile() : "";
                     // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole
                     // name is kept. "HUD\\blue_bar.NIF" becomes "blue_bar.NIF".
                     kButtons.push_back({kObject.GetText() ? kObject.GetText()->GetText()
                                                           : kPicture.substr(kPicture.rfind('\\') + 1),
                                         const_cast<UIButton*>(pkButton)});
                 });
    return kButtons;
}
} // namespace

bool ScreenFixture::StartAtCoinFlip()
{
    StartMatch({.field = "Coast",
                .home = {"Kai", "Boxer", "Labrador"},
                .away = {"Milo", "Collie", "Husky"},
                .quarterMinutes = 5.0f,
                .hasPlayer = true});
    // A fatal failure inside StartMatch returns from that method only, so it has to be asked for
    // here before going on.
    if (HasFatalFailure())
        return false;
    Step(SETTLE_FRAMES);
    // The click is sent only while the fly-in is up; otherwise it would land on the screen that
    // follows.
    if (drive::IsScreenShown(SCREEN_FLY_IN))
        ClickInPlace();
    return WaitFor(SCREEN_COIN_FLIP, "Coin Toss");
}

bool ScreenFixture::StartAtDown(TeamSide eOffense, int iDown, float fYardsToGoal)
{
    if (!StartAtCoinFlip())
        return false;
    Screens().HideScreen(SCREEN_COIN_FLIP);
    // The down is written before the state is requested, so the play selection opens on the right
    // situation.
    SetDown(eOffense, iDown, fYardsToGoal);
    Match().RequestState(MatchState::PlaySelect);
    return m_harness->Step(SETTLE_FRAMES);
}

void ScreenFixture::SetDown(TeamSide eOffense, int iDown, float fYardsToGoal)
{
    Match().SetOffenseSide(eOffense);
    Match().SetDown(iDown);
    const float fForward = Match().GetDirectionOf(eOffense) == DIRECTION_NORTH ? 1.0f : -1.0f;
    // Distance is counted from midfield in the direction of the offense. With 30 yards to the goal
    // the ball lies 20 yards past midfield, on the larger or the smaller side depending on
    // fForward.
    const float fLine = FIELD_LENGTH / 2.0f + fForward * (50.0f - fYardsToGoal);
    Match().SetLineOfScrimmage({FIELD_WIDTH / 2.0f, fLine});
    Match().SetFirstDownLine(fLine + fForward * 10.0f);

    // A selection that is already up was shown for the earlier down, so it is shown again with new
    // parameters. When it is not up, only the match is changed.
    if (drive::IsScreenShown(SCREEN_PLAY_SELECT))
    {
        const UIPlaySelectShowParams kParams(Match().IsConversionTry() ? PlaySituation::CONVERSION
                                                                       : PlaySituation::DOWN);
        Screens().GetScreen(SCREEN_PLAY_SELECT)->Show(&kParams);
        Step();
    }
}

bool ScreenFixture::CallAPass()
{
    // The label is matched in part, so this finds "PASS IT!" on offense and "STOP THE PASS!" on
    // defense.
    Click(SCREEN_PLAY_SELECT, "PASS");
    Click(SCREEN_PLAY_SELECT, Buttons(SCREEN_PLAY_SELECT).at(0));
    return RunUntil([] { return drive::IsScreenShown(SCREEN_TREATS_AND_BALLS); }) &&
           m_harness->Step(SETTLE_FRAMES);
}

ScreenFixture::Texts ScreenFixture::Read(UIScreenID eScreen)
{
    Texts kTexts;
    if (!drive::IsScreenShown(eScreen))
        return kTexts;
    VisitVisible(*Screens().GetScreen(eScreen),
                 [&](const UIObject& kObject)
                 {
                     // Empty texts are dropped, so a test can compare the exact list without
                     // counting blank labels.
                     if (kObject.GetText() && !kObject.GetText()->GetText().empty())
                         kTexts.push_back(kObject.GetText()->GetText());
                 });
    return kTexts;
}

bool ScreenFixture::Shows(UIScreenID eScreen, const std::string& kText)
{
    return testing::Value(Read(eScreen), testing::Contains(testing::HasSubstr(kText)));
}

bool ScreenFixture::IsDrawnOver(UIScreenID eScreen, const std::string& kWords)
{
    std::optional<UIRect> kWritten;
    bool bCovered = false;
    // The picture is checked before the text, so an object's own picture does not count as
    // covering its own words. The first match fixes the rectangle, and only objects visited after
    // it can cover it.
    const auto Look = [&](const UIObject& kObject)
    {
        const UITexture* pkPicture = kObject.GetTexture();
        if (kWritten && pkPicture && pkPicture->GetAlpha() > 0.0f && Overlap(*kWritten, pkPicture->GetRect()))
            bCovered = true;
        const UIText* pkText = kObject.GetText();
        if (!kWritten && pkText && pkText->GetText().find(kWords) != std::string::npos)
            kWritten = pkText->GetRect();
    };
    const std::vector<UIScreenID> kOrder = Screens().GetDrawOrder();
    // Starting at the given screen skips those drawn beneath it.
    for (auto it = std::ranges::find(kOrder, eScreen); it != kOrder.end(); ++it)
        VisitVisible(*Screens().GetScreen(*it), Look);
    // Without this, words that were never found would give false and pass for uncovered.
    EXPECT_TRUE(kWritten) << "No text \"" << kWords << "\" in " << drive::DescribePlace();
    return bCovered;
}

ScreenFixture::Texts ScreenFixture::Buttons(UIScreenID eScreen)
{
    Texts kLabels;
    for (const FoundButton& kButton : FindButtons(eScreen))
        kLabels.push_back(kButton.kLabel);
    return kLabels;
}

// Returns the first match in visiting order. A miss marks the test as failed but does not stop it,
// so callers must cope with null.
UIButton* ScreenFixture::FindButton(UIScreenID eScreen, const std::string& kLabel)
{
    for (const FoundButton& kButton : FindButtons(eScreen))
    {
        if (kButton.kLabel.find(kLabel) != std::string::npos)
            return kButton.pkButton;
    }
    ADD_FAILURE() << "No button \"" << kLabel << "\" in " << drive::DescribePlace();
    return nullptr;
}

std::optional<Vec2> ScreenFixture::Locate(UIScreenID eScreen, const std::string& kLabel)
{
    const UIButton* pkButton = FindButton(eScreen, kLabel);
    if (!pkButton)
        return std::nullopt;
    const UIRect& kRect = pkButton->GetRect();
    return Vec2(kRect.iX + kRect.iWidth / 2, kRect.iY + kRect.iHeight / 2);
}

void ScreenFixture::PointAt(UIScreenID eScreen, const std::string& kLabel)
{
    // When the button is missing the hand stays where it was, and a click that follows lands
    // there.
    if (const std::optional<Vec2> kPixel = Locate(eScreen, kLabel))
        Hand().MoveToward(*kPixel);
    Step(SETTLE_FRAMES);
}

void ScreenFixture::Click(UIScreenID eScreen, const std::string& kLabel)
{
    PointAt(eScreen, kLabel);
    ClickInPlace();
}

void ScreenFixture::ClickInPlace(engine::MouseButton eButton)
{
    Hand().Click(eButton);
    Step(SETTLE_FRAMES);
}

void ScreenFixture::PressEscape()
{
    Hand().Tap(engine::Key::Escape);
    Step(SETTLE_FRAMES);
}

bool ScreenFixture::WaitFor(UIScreenID eScreen, const std::string& kText)
{
    return RunUntil([&] { return Shows(eScreen, kText); });
}

void ScreenFixture::Shoot(const std::string& kLabel)
{
    m_harness->Shoot("test " + kLabel);
    Step();
}
