// One frame of a controller, in the terms of a motion-sensing remote.
#pragma once

#include "core/framework/Types.h"

struct RemoteDataBuffer
{
    Vec3 m_kAcceleration{0.0f}; ///< with a mouse, the change of its movement (z repeats y)
    Vec3 m_kMovement{0.0f};     ///< the frame's mouse movement in counts, y downward
    Vec2 m_kAccumulated{0.0f};  ///< the movement since the last clear
    Vec2 m_kTilt{0.0f};         ///< sines of the roll and the pitch
    Vec2 m_kPointer{0.0f};      ///< -1 to 1, from the left and from the top
    float m_fPointerRotation = 0.0f;
    float m_fTime = 0.0f;
    bool m_bValid = false; ///< set once the input source has filled the buffer
    Vec3 m_kExtensionAcceleration{0.0f};
    Vec2 m_kStick{0.0f};

    /// Button bits: went down this frame, went up this frame, are down.
    unsigned m_uiPressed = 0;
    unsigned m_uiReleased = 0;
    unsigned m_uiHeld = 0;
};
