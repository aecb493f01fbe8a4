// Events on a controller's continuous values: where it points, how it moves and how it is tilted.
#pragma once

#include "input/WiiInputEvent.h"
#include "input/WiiInputVocabulary.h"
#include "input/WindowCoordinate.h"

namespace WII_INPUT
{
/// An event on where the controller points.
class WiiIR_Event : public WiiInputEvent
{
protected:
    static float ReadAxis(const RemoteDataBuffer& kBuffer, int iAxis);
};

/// The pointer rests in a region of the screen. The triggers' value is how deep it is in there.
class WiiIR_WindowEvent : public WiiIR_Event
{
public:
    explicit WiiIR_WindowEvent(const TiXmlElement* pkElement);

    void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow) override;
    void Evaluate(float fTime, InputTriggers::Row& kRow) override;

private:
    float ComputeDepth() const;

    std::array<WindowCoordinate, NUM_IR_AXES> m_akWindows;
};

/// An event on how the controller moves.
class WiiMotionEvent : public WiiInputEvent
{
public:
    static MotionAxis GetCoordinateFromString(std::string_view kName);

protected:
    static float ReadAxis(const RemoteDataBuffer& kBuffer, int iAxis);
};

/// Accelerations or mouse movement stay within a range.
class WindowMotion : public WiiMotionEvent
{
public:
    explicit WindowMotion(const TiXmlElement* pkElement);

    void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow) override;
    void Evaluate(float fTime, InputTriggers::Row& kRow) override;

private:
    std::array<WindowCoordinate, NUM_MOTION_AXES> m_akWindows;
};

/// A gesture: each of its axes crosses a start threshold and then an end threshold, all within a time.
/// The triggers' value is how long that took.
class IntervalMotion : public WiiMotionEvent
{
public:
    explicit IntervalMotion(const TiXmlElement* pkElement);

    void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow) override;
    void Evaluate(float fTime, InputTriggers::Row& kRow) override;

private:
    struct Threshold
    {
        bool IsCrossed(float fSample) const { return bAbove ? fSample > fValue : fSample < fValue; }

        float fValue = ABSENT;
        bool bAbove = true;
    };

    struct MotionCoordinate
    {
        enum State
        {
            WAITING,
            STARTED,
            ENDED
        };

        void Parse(const TiXmlElement* pkElement);
        void ParseDependencies(const TiXmlElement* pkElement);
        void Restart();

        Threshold kStart;
        Threshold kEnd;
        std::vector<MotionAxis> kParents; ///< must have ended before this one may
        State eState = ENDED;
    };

    void Step(MotionCoordinate& kCoordinate, float fSample, float fTime, InputTriggers::Row& kRow);
    void Restart();

    std::array<MotionCoordinate, NUM_MOTION_AXES> m_akCoordinates;
    float m_fWindowTime = ABSENT;
    bool m_bHasStartThreshold = false;
    std::optional<float> m_fStartTime;
};

/// The controller's pitch or roll as an analogue value from 0 to 1.
class TiltMotion : public WiiMotionEvent
{
public:
    explicit TiltMotion(const TiXmlElement* pkElement);

    void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow) override;
    void Evaluate(float fTime, InputTriggers::Row& kRow) override;

private:
    /// Angles are in degrees.
    struct TiltCoordinate
    {
        void ParseXML(const TiXmlElement* pkElement);

        bool bPitch = false;
        float fAnalogLowAngle = 0.0f;
        float fAnalogHighAngle = 0.0f;
        float fDetectionLowAngle = 0.0f;
        float fDetectionHighAngle = 0.0f;
        bool bZeroFromLow = true;
        float fSmoothValue = 0.0f;
    };

    float GetAnalogValue() const;

    TiltCoordinate m_kCoordinate;
    float m_fSmoothedAngle = 0.0f;
};
} // namespace WII_INPUT
