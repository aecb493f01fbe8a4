// Events on a controller's buttons and its stick.
#pragma once

#include "core/framework/Types.h"
#include "input/WiiInputEvent.h"
#include "input/WiiInputVocabulary.h"

namespace WII_INPUT
{
/// Watches some buttons, each for one state.
class WiiButtonEvent : public WiiInputEvent
{
public:
    void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow) override;
    void Reset() override;

protected:
    /// One that the file got wrong is never satisfied.
    struct Entry
    {
        ButtonID eButton = NUM_BUTTONS;
        ButtonState eState = NUM_BUTTON_STATES;
        bool bSatisfied = false;
    };

    std::vector<Entry> m_kEntries;
};

/// Holds when each of its buttons is in its state, and so in every frame when it names none.
class SingleButtonEvent : public WiiButtonEvent
{
public:
    explicit SingleButtonEvent(const TiXmlElement* pkElement);

    void Evaluate(float fTime, InputTriggers::Row& kRow) override;

private:
    static Entry ParseEntry(const TiXmlElement* pkButton);
};

/// Follows the stick's position; it raises nothing.
class WiiStickEvent : public WiiInputEvent
{
public:
    void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow) override;
    void Evaluate(float, InputTriggers::Row&) override {}

    const Vec2& GetPosition() const { return m_kPosition; }

private:
    Vec2 m_kPosition{0.0f};
};
} // namespace WII_INPUT
