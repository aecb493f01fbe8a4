// One controller's input events, built from a control-scheme file.
#pragma once

#include "input/WiiInputEvent.h"

#include <memory>
#include <string>

class ControlConfiguration
{
public:
    /// Rebuilds the events from the file. One that cannot be loaded leaves none.
    void ReloadFile(const std::string& kFileName);

    void Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow);
    void Reset();
    /// Every event whose condition holds raises its triggers in the row.
    void Evaluate(float fTime, InputTriggers::Row& kRow);
    void Clear() { m_kEvents.clear(); }

private:
    void CreateMotions(const TiXmlElement* pkRoot);
    void CreateButtons(const TiXmlElement* pkRoot);
    void CreateSticks();
    void CreateIRs(const TiXmlElement* pkRoot);

    /// Motions, buttons, the stick, pointer windows: of two that set one value, the later wins.
    std::vector<std::unique_ptr<WII_INPUT::WiiInputEvent>> m_kEvents;
};
