/*
 * Tests the widget tree under the screens: layout, the routes of events, reports of misuse, and
 * the pictures and texts that widgets own. The fixture builds a root container in a window that is
 * not displayed, and tests hang children on it. Clicks enter at the root and go down, while SendUp
 * starts at a leaf and climbs. Probes registered on the widgets count their calls, and what they
 * return tells whether the event was consumed.
 */
#include "InGameUI/UIHandlers.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include "InGameUI/UIManager.h"
#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ModelFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace IGUI;

namespace
{
/// Counts its calls.
class Probe : public UIEventHandleObj
{
public:
    using UIEventHandleObj::UIEventHandleObj;

    bool operator()(UIEventID, UIObject*, UIEventHandleData&) override
    {
        ++m_iCalls;
        return m_bConsume;
    }

    int m_iCalls = 0;
};

// The probe is shared between the widget and the caller, so a test can read the count after the
// event has been sent.
Ref<Probe> Listen(UIObject* pkObject, UIEventID eID, bool bConsume = true)
{
    auto spProbe = MakeRef<Probe>(bConsume);
    pkObject->RegisterEventHandleObj(spProbe, eID);
    return spProbe;
}

class ObjectTree : public testing::Test
{
protected:
    ObjectTree()
    {
        UIManager::Create(m_pkRenderer.get());
        m_pkRoot = std::make_unique<UIContainerObject>(nullptr, FILL_PARENT);
    }
    // Members are destroyed after this body, so the root and its children go once the manager is
    // gone, but before the renderer and the window.
    ~ObjectTree() override { UIManager::Destroy(); }

    // Sends a click from the root downwards and returns whether a handler consumed it.
    bool Click(UIPoint kPoint, int iMoteID = 0)
    {
        UILocalizedEHD kData(m_pkRoot.get(), iMoteID, kPoint);
        return m_pkRoot->ApplyUIEventDown(EVENT_SELECT, kData);
    }

    ReportCapture m_kReports;
    // Must be declared before the renderer, which is created from it, as members are initialised
    // in the order of their declaration.
    engine::Window m_kWindow{{.title = "", .size = {640, 480}, .display = engine::Display::None}};
    std::unique_ptr<engine::Renderer> m_pkRenderer =
        engine::Renderer::Create(m_kWindow, engine::RendererKind::OpenGL);
    std::unique_ptr<UIContainerObject> m_pkRoot;
};
} // namespace

TEST(Layout, AnchorsAndFractionsTruncateTowardZero)
{
    // The first anchor is the point of the parent that the offset starts from, the second the
    // point of the widget that is put there. In the fourth case, half of 105 is 52.5 and gives a
    // width of 52, and the offset of -10.5 becomes -10, so x is 10 + 105 - 10 - 52 = 53. Rounding
    // down would make the offset -11 and x 52. In the last case, both halves of 101 truncate to 50
    // and cancel out.
    const struct
    {
        UILayoutParams kLayout;
        UIRect kParent;
        UIRect kExpected;
    } CASES[] = {
        {{0.0f, 0.0f, 0.25f, 0.25f, CENTER, CENTER}, {0, 0, 640, 480}, {240, 180, 160, 120}},
        {{0.5f, 0.5f, 0.25f, 0.25f, TOP_LEFT, CENTER}, {0, 0, 640, 480}, {240, 180, 160, 120}},
        {{0.5f, 0.5f, 0.25f, 0.25f, CENTER, CENTER}, {0, 0, 640, 480}, {560, 420, 160, 120}},
        {{-0.1f, 0.0f, 0.5f, 0.5f, BOTTOM_RIGHT, BOTTOM_RIGHT}, {10, 20, 105, 100}, {53, 70, 52, 50}},
        {{0.0f, 0.0f, 1.0f, 1.0f, CENTER, CENTER}, {0, 0, 101, 101}, {0, 0, 101, 101}},
    };
    for (const auto& kCase : CASES)
        EXPECT_EQ(ComputeLayout(kCase.kLayout, kCase.kParent), kCase.kExpected);
}

TEST_F(ObjectTree, PointerEventsReachEveryChildUnderThePointerEvenHiddenOnes)
{
    UIObject* pkLeftHalf = m_pkRoot->Add({0.0f, 0.0f, 0.5f, 1.0f});
    UIObject* pkWhole = m_pkRoot->Add(FILL_PARENT);
    const auto spLeft = Listen(pkLeftHalf, EVENT_SELECT);
    const auto spWhole = Listen(pkWhole, EVENT_SELECT, false);
    pkWhole->Hide();

    // The edges belong to a widget: x 320 is still in the left half and y 480 still in the root.
    // One pixel further right only the whole-size child is hit, and its probe doesn't consume.
    EXPECT_TRUE(Click({320, 480}));
    EXPECT_FALSE(Click({321, 0}));
    EXPECT_EQ(spLeft->m_iCalls, 1);
    // It got the first click although its sibling had consumed that one, and both clicks although
    // it was hidden.
    EXPECT_EQ(spWhole->m_iCalls, 2);
}

TEST_F(ObjectTree, MasksAndDisabledContainersKeepEventsOut)
{
    auto* pkPanel = m_pkRoot->Add<UIContainerObject>(FILL_PARENT);
    const auto spPanel = Listen(pkPanel, EVENT_SELECT, false);
    const auto spChild = Listen(pkPanel->Add(FILL_PARENT), EVENT_SELECT);

    pkPanel->SetAccessMask(AccessFor(2));
    EXPECT_FALSE(Click({}, 0));
    EXPECT_TRUE(Click({}, 2));
    // An event from no controller passes a mask that is set for controller 2 alone.
    EXPECT_TRUE(Click({}, NO_CONTROLLER));

    pkPanel->SetEnabled(false);
    EXPECT_FALSE(Click({}, 2));
    // The disabled panel still heard the last click itself, its third, but did not hand it on, so
    // the child stays at two. The click of controller 0 reached neither.
    EXPECT_EQ(spPanel->m_iCalls, 3);
    EXPECT_EQ(spChild->m_iCalls, 2);
    EXPECT_EQ(m_kReports.Count(), 0);
}

TEST_F(ObjectTree, AnEventClimbsUntilAHandlerConsumesIt)
{
    auto* pkPanel = m_pkRoot->Add<UIContainerObject>(FILL_PARENT);
    UIObject* pkLeaf = pkPanel->Add(FILL_PARENT);
    const auto spPassing = Listen(pkLeaf, EVENT_CHOICE, false);
    const auto spTaking = Listen(pkPanel, EVENT_CHOICE);
    const auto spAbove = Listen(m_pkRoot.get(), EVENT_CHOICE);

    EXPECT_TRUE(pkLeaf->SendUp(EVENT_CHOICE));
    // The leaf's probe lets the event pass, the panel's consumes it, and so the root's is never
    // called.
    EXPECT_EQ(std::tuple(spPassing->m_iCalls, spTaking->m_iCalls, spAbove->m_iCalls), std::tuple(1, 1, 0));

    // No widget on the way up has a handler for this event, so it leaves the tree at the top and
    // is reported by its number.
    EXPECT_FALSE(pkLeaf->SendUp(EVENT_SCREEN_1));
    EXPECT_EQ(m_kReports.Count("Unhandled event 17"), 1);
}

TEST_F(ObjectTree, MisuseIsReportedAndHarmless)
{
    using testing::ElementsAre;
    using testing::HasSubstr;
    m_pkRoot->AddChildObj(nullptr);
    EXPECT_TRUE(m_pkRoot->GetChildren().empty());
    // One null child is reported twice, by two checks in a row.
    EXPECT_THAT(m_kReports.Lines(), ElementsAre(HasSubstr("(\"pkObject\")"), HasSubstr("(\"pkObject\")")));
    m_kReports.Clear();

    UIObject* pkChild = m_pkRoot->Add(FILL_PARENT);
    m_pkRoot->DeleteChildObj(nullptr);
    EXPECT_THAT(m_kReports.Lines(),
                ElementsAre(HasSubstr("(\"pkObject\")"), HasSubstr("(\"pkObject\")"),
                            HasSubstr("(\"IsChild(pkObject)\")"), HasSubstr("it != m_kChildObjects.end()")));
    EXPECT_EQ(m_pkRoot->GetChildren().size(), 1u);
    m_kReports.Clear();

    // The root already owns this child, so for a moment two owners hold it. AddChildObj must let
    // go of the second one without deleting, or the child would be destroyed twice.
    m_pkRoot->AddChildObj(std::unique_ptr<UIObject>(pkChild));
    EXPECT_EQ(m_pkRoot->GetChildren().size(), 1u);
    EXPECT_EQ(m_kReports.Count("!IsChild(pkObject)"), 1);

    Listen(m_pkRoot.get(), EVENT_BACK);
    // A second handler for the same event is reported, yet it is the one that must answer from
    // then on.
    const auto spSecond = Listen(m_pkRoot.get(), EVENT_BACK);
    m_pkRoot->SendDown(EVENT_BACK);
    EXPECT_EQ(spSecond->m_iCalls, 1);
    EXPECT_EQ(m_kReports.Count("Already registered"), 1);

    // NUM_SCREENS is one past the last screen ID, so it is the smallest number without a screen.
    EXPECT_FALSE(UIManager::GetInstance()->ShowScreen(NUM_SCREENS));
    EXPECT_EQ(m_kReports.Count("No screen for ID: 19"), 1);
}

TEST_F(ObjectTree, CursorsAreBuiltVisibleAndWaitForAScreenToPlaceThem)
{
    UIManager::GetInstance()->CreateCursors();
    for (int iMoteID = 0; iMoteID < MAX_NUM_WIIMOTES; ++iMoteID)
        EXPECT_TRUE(UIManager::GetInstance()->IsCursorShown(iMoteID)) << iMoteID;
}

TEST_F(ObjectTree, MissingGraphicsDrawNothingAndHaveNoSizeOfTheirOwn)
{
    UIObject* pkObject = m_pkRoot->Add(FILL_PARENT);
    // Neither file exists. A texture whose size is given still takes its owner's rectangle, while
    // one that relies on its picture's size gets 0, as does the text without its font.
    pkObject->CreateVisual(UITextureParams{"Nowhere.NIF"},
                           UITextParams{"Woof", {"Nowhere.nff", 12, ColorA(1.0f)}});
    UIObject* pkOwnSize = m_pkRoot->Add(FILL_PARENT);
    pkOwnSize->CreateVisual(UITextureParams{.kFile = "Nowhere.NIF", .bSizeGiven = false});
    m_pkRoot->Render(*m_pkRenderer);
    // Without this, the next comparison could pass with 0 on both sides.
    ASSERT_GT(m_pkRoot->GetRect().iWidth, 0);
    EXPECT_EQ(pkObject->GetTexture()->GetRect().iWidth, m_pkRoot->GetRect().iWidth) << "the size given";
    EXPECT_EQ(pkOwnSize->GetTexture()->GetRect().iWidth, 0);
    EXPECT_EQ(pkObject->GetText()->GetRect().iWidth, 0);
}

TEST_F(ObjectTree, AGraphicWithoutAnOwnerIsReportedByItsOwnKind)
{
    const auto spTexture = MakeRef<UITexture>(UITextureParams{"Nowhere.NIF"}, nullptr);
    const auto spText = MakeRef<UIText>(UITextParams{"Woof", {"Nowhere.nff", 12, ColorA(1.0f)}}, nullptr);
    // Looks for the name of the constructor as well as the failed check, so a report made under
    // another function's name would not count.
    const auto CountFrom = [&](const char* pcOperation)
    {
        return std::ranges::count_if(m_kReports.Lines(),
                                     [=](const std::string& kLine) {
                                         return kLine.find(pcOperation) != std::string::npos &&
                                                kLine.find("\"pkParent\"") != std::string::npos;
                                     });
    };
    EXPECT_EQ(CountFrom("IGUI::UITexture::UITexture "), 1);
    EXPECT_EQ(CountFrom("IGUI::UIText::UIText "), 1);
    // Two in all, so no further check reports the same null owner again.
    EXPECT_EQ(m_kReports.Count("pkParent"), 2);
    m_kReports.Clear();
}

TEST_F(ObjectTree, GraphicsInAnOwnerOfNoSizeStandAtItsPlace)
{
    // The owner has a place but no size. Its graphics have none either, so no alignment may shift
    // them from that point.
    UIObject* pkOwner = m_pkRoot->Add(At(0.5f, 0.25f, TOP_LEFT));
    pkOwner->CreateVisual(UITextureParams{.kFile = "Nowhere.NIF", .bSizeGiven = false},
                          UITextParams{"Woof", {"Nowhere.nff", 12, ColorA(1.0f)}});
    const UIRect kOwner = pkOwner->GetRect();
    ASSERT_EQ(kOwner.iWidth, 0);
    for (const UIRect& kRect : {pkOwner->GetTexture()->GetRect(), pkOwner->GetText()->GetRect()})
    {
        EXPECT_EQ(kRect.iX, kOwner.iX);
        EXPECT_EQ(kRect.iY, kOwner.iY);
        EXPECT_EQ(kRect.iWidth, 0);
    }
}

TEST_F(ObjectTree, ATextKeepsItsFirstEightyCharacters)
{
    UIObject* pkObject = m_pkRoot->Add(FILL_PARENT);
    // The limit holds both here in the constructor, with 81 characters, and in SetText, with 100.
    // The short text at the end shows that nothing of a longer one is left behind.
    pkObject->CreateVisual(std::nullopt,
                           UITextParams{std::string(81, 'a'), {"Nowhere.nff", 12, ColorA(1.0f)}});
    UIText& kText = *pkObject->GetText();
    EXPECT_EQ(kText.GetText(), std::string(80, 'a'));
    kText.SetText(std::string(100, 'b'));
    EXPECT_EQ(kText.GetText(), std::string(80, 'b'));
    kText.SetText("Woof");
    EXPECT_EQ(kText.GetText(), "Woof");
}

TEST_F(ObjectTree, AlphaReachesChildrenButNotGrandchildren)
{
    auto* pkChild = m_pkRoot->Add<UIContainerObject>(FILL_PARENT);
    pkChild->CreateVisual(UITextureParams{"Nowhere.NIF"});
    const UIObject* pkGrandchild = pkChild->AddPicture({"Nowhere.NIF"});

    // The flag passes the alpha on to the children. It goes one level down, so the grandchild
    // keeps 1.
    m_pkRoot->SetAlpha(0.25f, true);
    EXPECT_EQ(pkChild->GetTexture()->GetAlpha(), 0.25f);
    EXPECT_EQ(pkGrandchild->GetTexture()->GetAlpha(), 1.0f);
}

TEST_F(ObjectTree, AButtonShowsItsStateAndIgnoresClicksWhileDisabled)
{
    auto* pkButton = m_pkRoot->Add<UIButton>(FILL_PARENT);
    pkButton->CreateVisual(UITextureParams{"normal"});
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, UITextureParams{"over"});
    pkButton->SetStateVisual(UIButton::LOOK_SELECTED, UITextureParams{"selected"});
    Listen(pkButton, EVENT_SELECT);
    // The event only changes the state, and the texture follows in Update, so the look is read
    // after both.
    const auto LookAfter = [&](UIEventID eID)
    {
        pkButton->SendDown(eID);
        pkButton->Update(0.0f, 0.0f);
        return pkButton->GetTexture()->GetFile();
    };

    EXPECT_EQ(LookAfter(EVENT_CURSOR_OVER), "over");
    EXPECT_EQ(LookAfter(EVENT_CURSOR_RESET), "normal");

    EXPECT_EQ(LookAfter(EVENT_DISABLE), "normal");
    // A disabled button has no picture of its own here: it shows the normal one, darkened through
    // its emissive colour.
    EXPECT_EQ(pkButton->GetTexture()->GetEmissive(), Color(0.3f));
    EXPECT_FALSE(Click({}));
    EXPECT_EQ(LookAfter(EVENT_ENABLE), "normal");
    EXPECT_EQ(pkButton->GetTexture()->GetEmissive(), Color(1.0f));
    EXPECT_TRUE(Click({}));

    pkButton->SetStateMask(UIButton::STATE_SELECTED, true);
    // Selected and under the cursor at once, the button shows the selected look.
    EXPECT_EQ(LookAfter(EVENT_CURSOR_OVER), "selected");
}

TEST_F(ObjectTree, PicturesPutAwayAreLetGoInEveryLookAndComeBackOnce)
{
    ScratchMedia kMedia;
    for (const char* pszFile : {"normal.nif", "over.nif"})
        kMedia.Write(pszFile, engine::EncodePictureModel(engine::Image::Filled(2, 2, {})));
    auto* pkButton = m_pkRoot->Add<UIButton>(FILL_PARENT);
    pkButton->CreateVisual(UITextureParams{"normal.nif"});
    pkButton->SetStateVisual(UIButton::LOOK_CURSOR_OVER, UITextureParams{"over.nif"});
    m_pkRoot->AddPicture({"missing.nif"});
    // Taken after the first attempt to load, so that any later attempt would raise the count.
    const int iReports = m_kReports.Count("missing.nif");

    m_pkRoot->PutAwayPictures();
    // Called twice on purpose, like TakeBackPictures below: a repeated call must neither lose a
    // picture nor load one wrongly.
    m_pkRoot->PutAwayPictures();
    // Drops textures that nobody uses. If any look of the button, even one not shown, kept its
    // picture, that file would still be cached.
    QmFileLoader::ReleaseUnusedTextures();
    EXPECT_FALSE(QmFileLoader::IsTextureCached("normal.nif"));
    EXPECT_FALSE(QmFileLoader::IsTextureCached("over.nif"));

    m_pkRoot->TakeBackPictures();
    m_pkRoot->TakeBackPictures();
    EXPECT_TRUE(QmFileLoader::IsTextureCached("normal.nif"));
    EXPECT_TRUE(QmFileLoader::IsTextureCached("over.nif"));
    EXPECT_EQ(m_kReports.Count("missing.nif"), iReports)
        << "a picture that never loaded is not asked for again";
}
