// A source of controller data, and the book-keeping of which controllers take part in the match.
#pragma once

#include "core/config/Identifiers.h"
#include "input/RemoteDataBuffer.h"

#include <array>

class InputSystem : public RefCounted
{
public:
    /// A controller's bit in the masks.
    static constexpr unsigned ControllerBit(int iController) { return 1u << iController; }

    virtual bool Initialize() = 0;
    /// Fills the buffers and returns the mask of the controllers that delivered input.
    virtual unsigned Update(float fTime) = 0;
    /// Forgets the accumulated motion and drops the capture.
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
    virtual bool IsConnected(int iController) const = 0;

    virtual void ClearAccumulatedMotion() {}
    /// While captured the pointer stands still, so that moving the mouse only steers.
    virtual void SetCapture(bool /*bCapture*/) {}

    const RemoteDataBuffer& GetDataBuffer(int iWiiMote) const;

    unsigned m_uiActiveControllers = 0;   ///< delivered input in the last update
    unsigned m_uiLostControllers = 0;     ///< lost their connection
    unsigned m_uiJoinedControllers = 0;   ///< play in the match
    unsigned m_uiDeclinedControllers = 0; ///< were asked to join and said no

protected:
    std::array<RemoteDataBuffer, MAX_NUM_WIIMOTES> m_akBuffers;
};
