// The payloads of the messages to and from the camera.
#pragma once

#include "core/framework/MessageData.h"

#include <string>

class Character;

/// "Camera Starting Big Jump" and "Camera Exiting Big Jump".
class CameraMessageData : public ClonableMessageData<CameraMessageData>
{
public:
    using ClonableMessageData::ClonableMessageData;

    Character* m_pkCharacter = nullptr;
};

/// "Camera Start Maya Cam" and "Camera Maya Cam Done".
class CameraMayaMessageData : public MessageData
{
public:
    /// The sequence runs for as long as it was made to.
    static constexpr int OWN_LENGTH = -1;

    /// A copy does not keep the length.
    std::unique_ptr<MessageData> Clone() const override
    {
        auto pkCopy = std::make_unique<CameraMayaMessageData>(*this);
        pkCopy->m_iLength = OWN_LENGTH;
        return pkCopy;
    }

    std::string m_kName;
    Character* m_pkCharacter = nullptr; ///< whose cameras are searched first
    int m_iLength = OWN_LENGTH;         ///< frames
};
