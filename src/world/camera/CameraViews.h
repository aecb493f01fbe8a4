// What the camera's views have in common: short ways to the state of the match, and a little field geometry.
#pragma once

#include "characters/Character.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/WorldManager.h"
#include "world/WorldMath.h"
#include "world/camera/CameraManager.h"
#include "world/camera/CameraTuningData.h"
#include "world/field/FieldManager.h"

#include <source_location>

namespace CameraViews
{
/// Speeds and lengths in the camera's data are given for this frame rate.
constexpr float FRAMES_PER_SECOND = 30.0f;

inline const CameraTuningData& Tuning()
{
    return CameraTuningData::Get();
}

inline WorldManager& World()
{
    return *WorldManager::GetInstance();
}

inline FieldManager& Field()
{
    return *World().GetFieldManager();
}

inline PlayState CurrentPlayState()
{
    return PlayManager::GetInstance()->GetState();
}

inline bool IsKickoff()
{
    return GameStateManager::GetInstance()->IsKickoffPending();
}

/// The offense's quarterback; null, after a report in the name of the view that asks, when there is none.
Human* FindQuarterback(const std::source_location& kView = std::source_location::current());

/// The point on the ground some yards further in a PlayDirection.
Vec3 MoveAlongField(const Vec3& kPoint, float fYards, int iDirection);

/// The unit vector from a character toward the field ahead of him, kept inside the lines.
Vec3 GetDownfieldDirection(const Character& kCharacter);

/// Turns one ground unit direction toward another at a steady rate; the progress runs from 0 to 1.
Vec3 SwingDirection(const Vec3& kFrom, const Vec3& kTo, float fProgress);

/// Where the camera stands behind a dog at a point that is heading in a direction.
Vec3 GetDogViewLocation(const Vec3& kPoint, const Vec3& kHeading, float fDistanceScale = 1.0f);
} // namespace CameraViews
