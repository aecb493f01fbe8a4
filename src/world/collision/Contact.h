// What a collision test leaves in the contact lists of a character or the ball.
#pragma once

#include "core/framework/Types.h"

#include <array>
#include <vector>

namespace engine
{
class SceneObject;
}

/// The obstacles are dealt into this many groups, of which the characters meet one a frame.
constexpr int NUM_COLLISION_GROUPS = 4;

/// A touch that has happened, or will within the look-ahead time of the test.
struct Contact
{
    float m_fTestTime = -1.0f; ///< the game clock of the test that found it
    engine::SceneObject* m_pkOther = nullptr;
    float m_fTimeOfImpact = 0.0f; ///< seconds after the test
    Vec3 m_kPoint{0.0f};
    Vec3 m_kOwnNormal{0.0f};   ///< outward from the list's owner
    Vec3 m_kOtherNormal{0.0f}; ///< outward from the other object
};

using ContactList = std::vector<Contact>;

/// One list for each collision group.
using GroupContactLists = std::array<ContactList, NUM_COLLISION_GROUPS>;
