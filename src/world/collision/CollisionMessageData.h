// The payload of every "Collision" message.
#pragma once

#include "core/framework/MessageData.h"
#include "core/framework/Types.h"

class Character;
class Obstacle;

class CollisionMessageData : public ClonableMessageData<CollisionMessageData>
{
public:
    using ClonableMessageData::ClonableMessageData;

    Character* m_pkMsgChar = nullptr; ///< the character touched, if it was one
    Obstacle* m_pkObstacle = nullptr; ///< the obstacle touched, if it was one
    Vec3 m_kOwnNormal{0.0f};          ///< the contact normal on the receiver's side
    Vec3 m_kOwnVelocity{0.0f};
    Vec3 m_kOtherNormal{0.0f};
    Vec3 m_kOtherVelocity{0.0f};
    Vec3 m_kPoint{0.0f};
    bool m_bOtherIntangible = false;
};
