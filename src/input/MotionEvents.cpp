/*
 * Turns the continuous values of a RemoteDataBuffer into raised triggers and analogue amounts.
 * Constructors read thresholds and trigger names from XML; after that, Update takes in a sample
 * and Evaluate decides against the clock whether the triggers go up. What Update learns stays in
 * the event between frames, as window states, gesture progress or a smoothed angle, so Evaluate
 * judges the latest sample it was given. Times passed to both must come from the same clock, since
 * delays and gesture lengths are differences between them.
 */
#include "input/MotionEvents.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"
#include "core/framework/QmXml.h"
#include "input/RemoteDataBuffer.h"

namespace WII_INPUT
{
namespace
{
/// Every window must have its step, so none is skipped.
bool EvaluateAll(std::span<WindowCoordinate> kWindows, float fTime)
{
    bool bAllActive = true;
    // The call stands left of the && so that short-circuiting cannot skip it once an earlier
    // window was inactive; a skipped window's delays would stand still.
    for (WindowCoordinate& kWindow : kWindows)
        bAllActive = kWindow.Evaluate(fTime) && bAllActive;
    return bAllActive;
}

constexpr const char* POINTER_WINDOW_PARSE =
    "WII_INPUT::WiiIR_WindowEvent::WindowCoordinate::ParseCoordinate";
constexpr const char* MOTION_WINDOW_PARSE = "WII_INPUT::WindowMotion::WindowCoordinate::ParseCoordinate";

// A missing child is reported, but parsing goes on. The default argument is evaluated where the
// call is written, so the report points at the caller rather than at this helper.
template <class T>
void ReadTiltValue(const TiXmlElement* pkTilt, const char* pszName, const char* pszDescription, T& value,
                   const std::source_location& kParse = std::source_location::current())
{
    if (!QmXml::Child(pkTilt, pszName))
        QM_REPORT_FOR(kParse, "%s Required in TiltMotion.\n", pszDescription);
    QmXml::ReadChild(pkTilt, pszName, value);
}
} // namespace

// The array must keep the order of IRAxis, as must the names by which the windows are parsed. The
// index is not checked.
float WiiIR_Event::ReadAxis(const RemoteDataBuffer& kBuffer, int iAxis)
{
    const float afAxes[NUM_IR_AXES] = {kBuffer.m_kPointer.x, kBuffer.m_kPointer.y,
                                       kBuffer.m_fPointerRotation};
    return afAxes[iAxis];
}

WiiIR_WindowEvent::WiiIR_WindowEvent(const TiXmlElement* pkElement)
{
    for (int i = 0; i < NUM_IR_AXES; ++i)
        m_akWindows[i].ParseCoordinate(QmXml::Child(pkElement, IR_AXIS_NAMES[i]), POINTER_WINDOW_PARSE);
    ParseTriggerStates(pkElement);
}

void WiiIR_WindowEvent::Update(const RemoteDataBuffer& kBuffer, float, InputTriggers::Row&)
{
    for (int i = 0; i < NUM_IR_AXES; ++i)
        m_akWindows[i].Update(ReadAxis(kBuffer, i));
}

// The triggers' values are written only while all windows are active; otherwise the row keeps the
// earlier amounts.
void WiiIR_WindowEvent::Evaluate(float fTime, InputTriggers::Row& kRow)
{
    if (!EvaluateAll(m_akWindows, fTime))
        return;
    RaiseTriggers(kRow);
    SetTriggerValues(kRow, ComputeDepth());
}

// Adds up the depths of the axes and caps the sum: 0.3 on IR_X and 0.9 on IR_Y give 1, not 1.2. An
// axis without bounds adds nothing.
float WiiIR_WindowEvent::ComputeDepth() const
{
    float fDepth = 0.0f;
    for (const WindowCoordinate& kWindow : m_akWindows)
        fDepth += kWindow.GetDepth();
    return std::min(fDepth, 1.0f);
}

// An unknown name gives NUM_MOTION_AXES, which is no valid index, so callers must test for it
// before they look up an axis.
MotionAxis WiiMotionEvent::GetCoordinateFromString(std::string_view kName)
{
    const int iIndex = StringToTableIndex(kName, MOTION_AXIS_NAMES);
    if (iIndex >= 0)
        return static_cast<MotionAxis>(iIndex);
    QM_REPORT("Invalid Coordinate String.");
    return NUM_MOTION_AXES;
}

// The order must match MotionAxis: three accelerations, two mouse movements, then the extension's
// z.
float WiiMotionEvent::ReadAxis(const RemoteDataBuffer& kBuffer, int iAxis)
{
    const float afAxes[NUM_MOTION_AXES] = {kBuffer.m_kAcceleration.x, kBuffer.m_kAcceleration.y,
                                           kBuffer.m_kAcceleration.z, kBuffer.m_kMovement.x,
                                           kBuffer.m_kMovement.y,     kBuffer.m_kExtensionAcceleration.z};
    return afAxes[iAxis];
}

WindowMotion::WindowMotion(const TiXmlElement* pkElement)
{
    for (int i = 0; i < NUM_MOTION_AXES; ++i)
        m_akWindows[i].ParseCoordinate(QmXml::Child(pkElement, MOTION_AXIS_NAMES[i]), MOTION_WINDOW_PARSE);
    ParseTriggerStates(pkElement);
}

void WindowMotion::Update(const RemoteDataBuffer& kBuffer, float, InputTriggers::Row&)
{
    for (int i = 0; i < NUM_MOTION_AXES; ++i)
        m_akWindows[i].Update(ReadAxis(kBuffer, i));
}

// Raises without setting a value, so m_fValue keeps whatever another event last wrote there.
void WindowMotion::Evaluate(float fTime, InputTriggers::Row& kRow)
{
    if (EvaluateAll(m_akWindows, fTime))
        RaiseTriggers(kRow);
}

void IntervalMotion::MotionCoordinate::Parse(const TiXmlElement* pkElement)
{
    QmXml::ReadChild(pkElement, "StartThreshold", kStart.fValue);
    QmXml::ReadChild(pkElement, "TriggerStartAbove", kStart.bAbove);
    QmXml::ReadChild(pkElement, "EndThreshold", kEnd.fValue);
    QmXml::ReadChild(pkElement, "TriggerEndAbove", kEnd.bAbove);
    ParseDependencies(QmXml::Child(pkElement, "Dependencies"));
}

void IntervalMotion::MotionCoordinate::ParseDependencies(const TiXmlElement* pkElement)
{
    if (pkElement && !QmXml::Child(pkElement, "Parent"))
        QM_REPORT("Parse error in controls.xml\n");
    for (const TiXmlElement* pkParent : QmXml::Children(pkElement, "Parent"))
    {
        const MotionAxis eAxis = GetCoordinateFromString(QmXml::Text(pkParent));
        if (eAxis != NUM_MOTION_AXES)
            kParents.push_back(eAxis);
    }
}

// An axis without an end threshold counts as ended from the outset, so it cannot hold up the
// gesture. One with only an end threshold skips the wait for a start.
void IntervalMotion::MotionCoordinate::Restart()
{
    if (kEnd.fValue == ABSENT)
        eState = ENDED;
    else
        eState = kStart.fValue == ABSENT ? STARTED : WAITING;
}

IntervalMotion::IntervalMotion(const TiXmlElement* pkElement)
{
    QmXml::ReadChild(pkElement, "WindowTime", m_fWindowTime);
    for (int i = 0; i < NUM_MOTION_AXES; ++i)
    {
        m_akCoordinates[i].Parse(QmXml::Child(pkElement, MOTION_AXIS_NAMES[i]));
        m_bHasStartThreshold = m_bHasStartThreshold || m_akCoordinates[i].kStart.fValue != ABSENT;
    }
    if (m_fWindowTime == ABSENT)
        QM_REPORT("Defined start values require a window time");
    // Must follow the parsing above, because the thresholds decide the state in which each axis
    // begins.
    Restart();
    ParseTriggerStates(pkElement);
}

void IntervalMotion::Restart()
{
    m_fStartTime.reset();
    for (MotionCoordinate& kCoordinate : m_akCoordinates)
        kCoordinate.Restart();
}

void IntervalMotion::Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow)
{
    for (const MotionAxis eAxis : {MOTE_X, MOTE_Y, MOUSE_DX, MOUSE_DY})
        Step(m_akCoordinates[eAxis], ReadAxis(kBuffer, eAxis), fTime, kRow);
}

// Moves one axis on by at most one state per sample, so a sample that crosses both thresholds only
// starts it. Axes are stepped in the order that Update lists them: a parent that ends earlier in
// the same frame already frees its child, while a later one frees it in the next frame.
void IntervalMotion::Step(MotionCoordinate& kCoordinate, float fSample, float fTime, InputTriggers::Row& kRow)
{
    const auto HasEnded = [this](MotionAxis eAxis)
    { return m_akCoordinates[eAxis].eState == MotionCoordinate::ENDED; };

    if (kCoordinate.eState == MotionCoordinate::WAITING && kCoordinate.kStart.IsCrossed(fSample))
    {
        kCoordinate.eState = MotionCoordinate::STARTED;
        // The first axis to start sets the gesture's clock; value_or keeps that time when others
        // follow.
        m_fStartTime = m_fStartTime.value_or(fTime);
    }
    else if (kCoordinate.eState == MotionCoordinate::STARTED && kCoordinate.kEnd.IsCrossed(fSample) &&
             std::ranges::all_of(kCoordinate.kParents, HasEnded))
    {
        kCoordinate.eState = MotionCoordinate::ENDED;
        // With no start threshold on any axis, the first end starts the clock instead.
        if (!m_bHasStartThreshold)
            m_fStartTime = m_fStartTime.value_or(fTime);
        // Each end overwrites the value, so the last one leaves the whole duration: a start at 2.0
        // and ends at 2.2 and 2.3 leave 0.3.
        SetTriggerValues(kRow, fTime - m_fStartTime.value_or(fTime));
    }
}

// With a window of 0.5 and a start at 2.0, a gesture complete at 2.3 raises its triggers, and one
// still incomplete at 2.6 starts over. Without start thresholds, completion alone is enough, and
// the window only discards partial progress.
void IntervalMotion::Evaluate(float fTime, InputTriggers::Row& kRow)
{
    // This return also guards the dereference of m_fStartTime further down.
    if (!m_fStartTime && m_bHasStartThreshold)
        return;

    const bool bAllEnded = std::ranges::count(m_akCoordinates, MotionCoordinate::ENDED,
                                              &MotionCoordinate::eState) == NUM_MOTION_AXES;
    if (bAllEnded && (!m_bHasStartThreshold || fTime - *m_fStartTime < m_fWindowTime))
    {
        RaiseTriggers(kRow);
        Restart();
    }
    else if (m_fStartTime && fTime - *m_fStartTime > m_fWindowTime)
    {
        Restart();
    }
}

void TiltMotion::TiltCoordinate::ParseXML(const TiXmlElement* pkElement)
{
    // Anything but PITCH is treated as roll, including a name that has just been reported as
    // unknown.
    std::string kDirection = "ROLL";
    ReadTiltValue(pkElement, "Direction", "Direction Element", kDirection);
    bPitch = kDirection == "PITCH";
    if (!bPitch && kDirection != "ROLL")
        QM_REPORT("Unknown Direction in TiltMotion");

    ReadTiltValue(pkElement, "AnalogLowAngle", "Analog Low Angle", fAnalogLowAngle);
    ReadTiltValue(pkElement, "AnalogHighAngle", "Analog High Angle", fAnalogHighAngle);
    ReadTiltValue(pkElement, "DetectionLowAngle", "Detection Low Angle", fDetectionLowAngle);
    ReadTiltValue(pkElement, "DetectionHighAngle", "Detection High Angle", fDetectionHighAngle);
    ReadTiltValue(pkElement, "ZeroFromLow", "Zero From Low", bZeroFromLow);
    ReadTiltValue(pkElement, "SmoothValue", "Smooth Value", fSmoothValue);
    if (fSmoothValue < 0.0f || fSmoothValue > 1.0f)
        QM_REPORT("Smooth value is required to be between 0 and 1.\n");
}

TiltMotion::TiltMotion(const TiXmlElement* pkElement)
{
    m_kCoordinate.ParseXML(pkElement);
    ParseTriggerStates(pkElement);
}

void TiltMotion::Update(const RemoteDataBuffer& kBuffer, float, InputTriggers::Row&)
{
    // The buffer holds sines, and asin gives NaN outside -1 to 1, so slight overshoots are clamped
    // first.
    const float fSine = std::clamp(m_kCoordinate.bPitch ? kBuffer.m_kTilt.y : kBuffer.m_kTilt.x, -1.0f, 1.0f);
    const float fAngle = engine::ToDegrees(std::asin(fSine));
    // A value that is not finite would pass through every later interpolation, so smoothing starts
    // again from zero.
    if (!std::isfinite(m_fSmoothedAngle))
        m_fSmoothedAngle = 0.0f;

    // A change of side must be felt at once.
    const bool bChangedSide = m_fSmoothedAngle * fAngle < 0.0f;
    m_fSmoothedAngle =
        bChangedSide ? fAngle : engine::Lerp(m_fSmoothedAngle, fAngle, m_kCoordinate.fSmoothValue);
}

// With a range of -30 to 30 degrees, an angle of 15 gives (15 + 30) / 60 = 0.75, or 0.25 when
// bZeroFromLow is false. Angles beyond the range give 0 or 1.
float TiltMotion::GetAnalogValue() const
{
    const float fRange = m_kCoordinate.fAnalogHighAngle - m_kCoordinate.fAnalogLowAngle;
    // A tilt without an analog range would hand its triggers no number at all.
    if (fRange == 0.0f)
        return 0.0f;
    const float fFromLow =
        std::clamp((m_fSmoothedAngle - m_kCoordinate.fAnalogLowAngle) / fRange, 0.0f, 1.0f);
    return m_kCoordinate.bZeroFromLow ? fFromLow : 1.0f - fFromLow;
}

// The detection range, edges included, decides whether the triggers go up; the analogue range only
// scales their value, and the two may differ.
void TiltMotion::Evaluate(float, InputTriggers::Row& kRow)
{
    if (m_fSmoothedAngle < m_kCoordinate.fDetectionLowAngle ||
        m_fSmoothedAngle > m_kCoordinate.fDetectionHighAngle)
        return;
    SetTriggerValues(kRow, GetAnalogValue());
    RaiseTriggers(kRow);
}
} // namespace WII_INPUT
