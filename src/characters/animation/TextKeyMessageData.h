// The payload of the messages that an animation posts to its character: its text keys, and "StateEnd".
#pragma once

#include "core/framework/MessageData.h"

#include <string>

struct TextKeyMessageData : ClonableMessageData<TextKeyMessageData>
{
    int m_iAnimID = 0;
    std::string m_kKey; ///< Also the message's name.
    float m_fTime = 0.0f;
};
