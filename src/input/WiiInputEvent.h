// The base of everything that a control scheme can bind: a condition on a controller's data, and the triggers
// that it raises.
#pragma once

#include "input/InputTriggers.h"

#include <vector>

class TiXmlElement;
struct RemoteDataBuffer;

namespace WII_INPUT
{
class WiiInputEvent
{
public:
    virtual ~WiiInputEvent() = default;

    /// Takes in a frame of a controller that delivered input. A gesture's end sets its triggers' values here.
    virtual void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow) = 0;
    /// Called in place of Update while the controller is not connected.
    virtual void Reset() {}
    /// Raises the triggers when the condition holds.
    virtual void Evaluate(float fTime, InputTriggers::Row& kRow) = 0;

protected:
    /// Reads the "TriggerStates" child of the event's element.
    void ParseTriggerStates(const TiXmlElement* pkEvent);

    void RaiseTriggers(InputTriggers::Row& kRow) const;
    void SetTriggerValues(InputTriggers::Row& kRow, float fValue) const;

private:
    std::vector<InputTriggerID> m_kTriggers;
};
} // namespace WII_INPUT
