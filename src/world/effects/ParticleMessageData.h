// The payload of "Start Particle Effect" and "Stop Particle Effect".
#pragma once

#include "core/framework/MessageData.h"
#include "core/framework/Types.h"

#include <string>

class ParticleMessageData : public ClonableMessageData<ParticleMessageData>
{
public:
    using ClonableMessageData::ClonableMessageData;

    std::string m_kEffectType;
    Vec3 m_kPosition{0.0f, 200.0f, 0.0f};
    std::string m_kInstanceName; ///< to stop it by; may be empty
};
