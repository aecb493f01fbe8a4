/*
 * Feeds made-up mouse and keyboard input to a window without a display and checks which triggers a
 * control scheme raises from it. A test writes a scheme of XML into a scratch folder, loads it,
 * and then runs frames that pass from the window's devices through the mouse source into the
 * scheme and end in a row of triggers. Most checks watch PLAYER_PASS and compare a string with one
 * letter for each frame. Clock, cursor, held buttons and mouse travel live in the fixture and are
 * not reset when another scheme is loaded, so within a test the order of the steps matters. The
 * last test works on a row of triggers alone.
 */
#include "engine/app/Window.h"
#include "input/ControlConfiguration.h"
#include "input/InputSystemWin32_Mouse.h"
#include "support/ReportCapture.h"
#include "support/ScratchMedia.h"

#include <gmock/gmock.h>

using engine::MouseButton;
using engine::Point;

namespace
{
const std::string RAISES_PASS = "<TriggerStates><State>PLAYER_PASS</State></TriggerStates>";

/// The road from the devices to one trigger, a frame at a time.
class Input : public testing::Test
{
protected:
    Input() { m_kSource.Initialize(); }

    void Load(const std::string& kEvents)
    {
        // Loading replaces the events of the scheme before, while the devices and the clock go on
        // as they were.
        m_kMedia.Write("Scheme.xml", "<Controls>" + kEvents + "</Controls>");
        m_kScheme.ReloadFile("Scheme.xml");
    }

    void LoadMotion(const std::string& kType, const std::string& kBody)
    {
        Load("<Motions><Motion Type='" + kType + "'>" + kBody + RAISES_PASS + "</Motion></Motions>");
    }

    // All the buttons go into one event, which raises only when each is in its state in the same
    // frame.
    void LoadButtons(std::initializer_list<std::pair<std::string, std::string>> kButtons)
    {
        std::string kBody;
        for (const auto& [kName, kState] : kButtons)
            kBody +=
                "<Button><Name>BUTTON_" + kName + "</Name><Event>BUTTONSTATE_" + kState + "</Event></Button>";
        Load("<Buttons><ButtonEvent Type='Single'>" + kBody + RAISES_PASS + "</ButtonEvent></Buttons>");
    }

    /// "x" when the trigger was raised, "." when not. Frames are an eighth of a second, which floats hold
    /// exactly.
    std::string Frame(Point kMovement = {0, 0})
    {
        // Fed before the frame begins, so that this frame and not the next one holds the movement.
        m_kWindow.GetMouse().FeedMotion(kMovement);
        m_kWindow.BeginInputFrame();
        m_fTime += 0.125f;
        m_kSource.Update(m_fTime);
        // The cursor follows after the source has read the frame, so the source learns of a new
        // place from the movement alone.
        m_kWindow.GetCursor().Move(kMovement);
        // Lowered by hand, so that the letter tells of this frame only. The value is left alone.
        m_kRow[PLAYER_PASS].m_bRaised = false;
        // The scheme first takes in the frame and only then raises triggers, so Evaluate must come
        // second.
        m_kScheme.Update(GetBuffer(), m_fTime, m_kRow);
        m_kScheme.Evaluate(m_fTime, m_kRow);
        return m_kRow[PLAYER_PASS].m_bRaised ? "x" : ".";
    }

    std::string MoveSideways(std::initializer_list<int> kCounts)
    {
        std::string kRaised;
        for (const int iCount : kCounts)
            kRaised += Frame({iCount, 0});
        return kRaised;
    }

    /// One letter a frame: the left button's state, "d" down or "u" up.
    std::string PressLeft(std::string_view kStates)
    {
        std::string kRaised;
        for (const char cState : kStates)
        {
            // Any letter but "d" counts as up.
            m_kWindow.GetMouse().FeedButton(MouseButton::Left, cState == 'd');
            kRaised += Frame();
        }
        return kRaised;
    }

    const RemoteDataBuffer& GetBuffer() const { return m_kSource.GetDataBuffer(0); }
    float GetValue() const { return m_kRow[PLAYER_PASS].m_fValue; }

    ScratchMedia m_kMedia;
    ReportCapture m_kReports;
    engine::Window m_kWindow{{.display = engine::Display::None}};
    // Built from the window, which must therefore be declared before it.
    InputSystemWin32_Mouse m_kSource{m_kWindow};
    ControlConfiguration m_kScheme;
    InputTriggers::Row m_kRow{};
    float m_fTime = 0.0f;
};

TEST_F(Input, ButtonsRaiseInEachOfTheirStates)
{
    for (const auto& [pszState, pszRaised] : {std::pair{"PRESSED", ".x..."},
                                              {"DOWN", ".xx.."},
                                              {"RELEASED", "...x."},
                                              {"UP", "x..xx"},
                                              {"SQUASHED", "....."}})
    {
        LoadButtons({{"A", pszState}});
        EXPECT_EQ(PressLeft("udduu"), pszRaised) << pszState;
    }
    // The four known states load without a word; the single report belongs to SQUASHED, which
    // never raises.
    EXPECT_EQ(m_kReports.Count(), 1);

    // Both conditions must hold together. Pressing the left button alone raises nothing; once the
    // right one is held, the left raises in the frame of its press and not in the next.
    LoadButtons({{"B", "DOWN"}, {"A", "PRESSED"}});
    EXPECT_EQ(PressLeft("du"), "..");
    m_kWindow.GetMouse().FeedButton(MouseButton::Right, true);
    EXPECT_EQ(PressLeft("udd"), ".x.");
}

TEST_F(Input, AKeyIsDownForOneFrameHoweverLongItIsHeld)
{
    for (const auto& [pszName, eKey] : {std::pair{"ESCAPE", engine::Key::Escape},
                                        {"SPACE", engine::Key::Space},
                                        {"ALT", engine::Key::RightAlt}})
    {
        LoadButtons({{pszName, "DOWN"}});
        // The key is fed once and never let go, yet only the first of the three frames sees it.
        m_kWindow.GetKeyboard().FeedKey(eKey, true);
        EXPECT_EQ(MoveSideways({0, 0, 0}), "x..") << pszName;
    }
}

TEST_F(Input, SmallMovementsAreARestingHand)
{
    MoveSideways({10, 30});
    // The acceleration is the change between two frames: 30 - 10 = 20.
    EXPECT_EQ(GetBuffer().m_kAcceleration, Vec3(20, 0, 0));
    Frame({5, -5});
    // Five counts on either axis are taken as no movement at all.
    EXPECT_EQ(GetBuffer().m_kMovement, Vec3(0));
    Frame({2, 760});
    // Two counts do count here, because the other axis moves far. The change is measured from the
    // resting frame's zero: 2 - 0 and 760 - 0.
    EXPECT_EQ(GetBuffer().m_kAcceleration, Vec3(2, 760, 760));
    Frame({0, -200});
    // Sideways travel is 10 + 30 + 2 = 42; the five counts of the resting frame are missing from
    // it.
    EXPECT_EQ(GetBuffer().m_kTilt, Vec2(42, 500) / 512.0f);
}

// A touch screen, a tablet or a remote desktop moves the pointer and presses in the same instant.
TEST_F(Input, APressIsTakenWhereThePointerArrives)
{
    LoadButtons({{"A", "PRESSED"}});
    m_kWindow.GetMouse().FeedButton(MouseButton::Left, true);
    // Press and movement arrive in one frame, and the pointer is already at the new place: 256 /
    // 512 = 0.5.
    EXPECT_EQ(Frame({256, -192}), "x");
    EXPECT_EQ(GetBuffer().m_kPointer, Vec2(0.5f, -0.5f));
}

TEST_F(Input, ACapturedPointerStandsStillAndComesBack)
{
    MoveSideways({256, 0});
    m_kSource.SetCapture(true);
    MoveSideways({100});
    // Asking for the capture a second time must not replace the place remembered the first time.
    m_kSource.SetCapture(true);
    MoveSideways({100, 0});
    EXPECT_EQ(GetBuffer().m_kPointer, Vec2(0.5f, 0.0f));
    m_kSource.SetCapture(false);
    // The cursor returns to where the capture began, 512 + 256 = 768 across, without the 200
    // counts moved since.
    EXPECT_EQ(m_kWindow.GetCursor().GetPosition(), Point(768, 384));
}

TEST_F(Input, AControllerPastTheFourIsReportedAndNeverMoves)
{
    Frame({40, 40});
    // The nearest index on each side of the valid range. Each breaks one of the two bounds and so
    // brings one report.
    for (const int iController : {-1, MAX_NUM_WIIMOTES})
        EXPECT_FALSE(m_kSource.GetDataBuffer(iController).m_bValid) << iController;
    EXPECT_EQ(m_kReports.Count("iWiiMote >= 0"), 1);
    EXPECT_EQ(m_kReports.Count("iWiiMote < MAX_NUM_WIIMOTES"), 1);
}

TEST_F(Input, AMotionWindowSwitchesWithItsDelays)
{
    LoadMotion("Window", R"(<MouseDX><LowValue>10</LowValue><HighValue>50</HighValue>
        <ActivationTime>0.3</ActivationTime><DeactivateTime>0.2</DeactivateTime></MouseDX>)");
    // Frames are 0.125 s apart. The count starts in frame 1 and survives the single frame outside;
    // by frame 4, 0.375 s have passed, more than 0.3. A movement of 50 is already outside, so the
    // window is left in frame 6 and closes in frame 8, after 0.25 s.
    EXPECT_EQ(MoveSideways({20, 0, 20, 20, 20, 50, 50, 50}), "...xxxx.");
    // Here the movement stays outside from frame 2 to frame 4, 0.25 s, which is longer than 0.2
    // and drops the count. It starts again in frame 5, and frame 6 is too early.
    EXPECT_EQ(MoveSideways({20, 0, 0, 0, 20, 20}), "......");
}

TEST_F(Input, APointerWindowGivesItsDepth)
{
    Load(R"(<IRs><IR Type="Window"><IR_X><LowValue>-2</LowValue><HighValue>-0.5</HighValue>
        <ActivationTime>0</ActivationTime><DeactivateTime>0</DeactivateTime></IR_X>)" +
         RAISES_PASS + "</IR></IRs>");
    // The pointer is at -384 / 512 = -0.75, inside the window. Even with no delay the first frame
    // only starts the count, and the next one raises.
    EXPECT_EQ(MoveSideways({-384, 0, 0}), ".xx");
    // The depth is measured from the edge at -0.5 to the pointer at -0.75.
    EXPECT_EQ(GetValue(), 0.25f);

    // A window with its edges on both sides of zero is reported, once for each of the two kinds of
    // event.
    const std::string kAcrossZero = "<LowValue>-1</LowValue><HighValue>1</HighValue>";
    Load("<IRs><IR Type='Window'><IR_X>" + kAcrossZero + "</IR_X></IR></IRs>");
    LoadMotion("Window", "<MoteX>" + kAcrossZero + "</MoteX>");
    EXPECT_EQ(m_kReports.Count("WiiIR_WindowEvent::WindowCoordinate::ParseCoordinate ("), 1);
    EXPECT_EQ(m_kReports.Count("WindowMotion::WindowCoordinate::ParseCoordinate ("), 1);
}

TEST_F(Input, AGestureMustEndInTimeAndAfterItsParents)
{
    LoadMotion("Interval", R"(<WindowTime>0.3</WindowTime><MouseDX><StartThreshold>10</StartThreshold>
        <EndThreshold>-10</EndThreshold><TriggerEndAbove>false</TriggerEndAbove></MouseDX>)");
    // The first -20 has no start before it and does not count. The gesture starts in frame 2 and
    // ends in frame 4, after 0.25 s and within 0.3; another -20 without a new start raises
    // nothing.
    EXPECT_EQ(MoveSideways({-20, 20, 0, -20, -20}), "...x.");
    // The value is the time the gesture took.
    EXPECT_EQ(GetValue(), 0.25f);
    // The end comes 0.5 s after the start, too late for 0.3.
    EXPECT_EQ(MoveSideways({20, 0, 0, 0, -20}), ".....");

    LoadMotion("Interval", R"(<WindowTime>1</WindowTime><MouseDY><EndThreshold>10</EndThreshold></MouseDY>
        <MouseDX><EndThreshold>10</EndThreshold><Dependencies><Parent>MouseDY</Parent></Dependencies></MouseDX>)");
    // MouseDX is past its threshold, but its parent MouseDY has not ended yet.
    EXPECT_EQ(Frame({20, 0}), ".");
    // The parent ends in this frame. That is too late for the child in the same frame, which
    // follows in the next.
    EXPECT_EQ(Frame({20, 20}), ".");
    EXPECT_EQ(Frame({20, 0}), "x");

    // The gesture's time is set as it ends, before any event of the frame raises: a tilt on the same trigger,
    // though it comes first, has the last word.
    Load(R"(<Motions><Motion Type="Tilt"><Direction>ROLL</Direction><SmoothValue>1</SmoothValue>
        <ZeroFromLow>TRUE</ZeroFromLow><DetectionLowAngle>-90</DetectionLowAngle>
        <DetectionHighAngle>90</DetectionHighAngle><AnalogLowAngle>0</AnalogLowAngle>
        <AnalogHighAngle>40</AnalogHighAngle>)" +
         RAISES_PASS + R"(</Motion><Motion Type="Interval"><WindowTime>0.3</WindowTime><MouseDX>
        <StartThreshold>10</StartThreshold><EndThreshold>-10</EndThreshold><TriggerEndAbove>false</TriggerEndAbove>
        </MouseDX>)" +
         RAISES_PASS + "</Motion></Motions>");
    MoveSideways({-20, 20, 0, -20});
    // The gesture itself would have left 0.25, as above; the zero is the tilt's.
    EXPECT_EQ(GetValue(), 0.0f);
}

TEST_F(Input, ATiltMapsTheMouseTravelToAValue)
{
    const std::string kDetects =
        R"(<Direction>ROLL</Direction><SmoothValue>1</SmoothValue><ZeroFromLow>FALSE</ZeroFromLow>
        <DetectionLowAngle>0</DetectionLowAngle><DetectionHighAngle>90</DetectionHighAngle>)";
    LoadMotion("Tilt", kDetects + "<AnalogLowAngle>0</AnalogLowAngle><AnalogHighAngle>40</AnalogHighAngle>");
    // The first frame is below the lowest detected angle. The second brings the travel to 266 - 10
    // = 256, half of 512.
    EXPECT_EQ(MoveSideways({-10, 266}), ".x");
    // With ZeroFromLow off, the value counts down from the high angle: (40 - 30) / 40 = 0.25.
    EXPECT_NEAR(GetValue(), 0.25f, 1e-4f); // half the travel is 30 degrees

    // Without the two analog angles each is reported, and the event still raises, with a value of
    // zero.
    LoadMotion("Tilt", kDetects);
    EXPECT_EQ(Frame(), "x");
    EXPECT_EQ(GetValue(), 0.0f);
    EXPECT_EQ(m_kReports.Count("Angle Required in TiltMotion."), 2);
    EXPECT_EQ(m_kReports.Count("TiltMotion::TiltCoordinate::ParseXML (MotionEvents.cpp"), 2);
}

TEST_F(Input, AFaultySchemeKeepsItsSoundEvents)
{
    Load(R"(<Motions><Motion Type="Wiggle"/></Motions><Buttons><ButtonEvent Type="Single"><TriggerStates>
        <State/><State>FETCH</State><State>PLAYER_PASS</State></TriggerStates></ButtonEvent></Buttons>)");
    // An event that names no button raises without any input, and the empty and the unknown
    // trigger before it do not stop PLAYER_PASS.
    EXPECT_EQ(Frame(), "x");
    EXPECT_EQ(m_kReports.Count("Scheme.xml"), 4);
    EXPECT_EQ(m_kReports.Count("ControlConfiguration::CreateMotions (ControlConfiguration.cpp"), 1);

    // A scheme that cannot be read leaves the controller without events.
    m_kScheme.ReloadFile("Missing.xml");
    // Nothing is left of the scheme that was loaded before.
    EXPECT_EQ(Frame(), ".");
    m_kMedia.Write("Broken.xml", "<Controls><Buttons>");
    m_kScheme.ReloadFile("Broken.xml");
    EXPECT_EQ(Frame(), ".");
    EXPECT_EQ(m_kReports.Count("Failed to load Missing.xml!"), 1);
    EXPECT_EQ(m_kReports.Count("Failed to load Broken.xml!"), 1);

    // One that parses but holds no element is a scheme of its own word, with nothing in it.
    m_kMedia.Write("Rootless.xml", "<?xml version=\"1.0\"?><!-- to come -->");
    m_kScheme.ReloadFile("Rootless.xml");
    EXPECT_EQ(Frame(), ".");
    EXPECT_EQ(m_kReports.Count("Parse error in \"Rootless.xml\""), 1);
    // The parse error is the only report that names the file; none says that it failed to load.
    EXPECT_EQ(m_kReports.Count("Rootless.xml"), 1);
}

TEST(InputTriggers, ConsumingALeaderTakesItsGroup)
{
    InputTriggers::Row kRow;
    kRow.fill({.m_bRaised = true});
    InputTriggers::ClearStateAndGroup(PLAYER_SLOW, kRow);
    InputTriggers::ClearStateAndGroup(PLAYSELECT_SELECT, kRow);
    EXPECT_FALSE(kRow[KICKMETER_SELECT].m_bRaised || kRow[BALL_HELD].m_bRaised ||
                 kRow[SPECIAL_MODIFIER].m_bRaised);
    // Five are lowered: the two leaders and the three members checked above. All others stay
    // raised.
    EXPECT_EQ(std::ranges::count(kRow, false, &InputTriggers::State::m_bRaised), 5);
    EXPECT_EQ(InputTriggers::GetStateFromString("PAUSE_GAME"), 35);
}
} // namespace
