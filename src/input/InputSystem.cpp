#include "input/InputSystem.h"

#include "core/framework/QmDebugSystem.h"

const RemoteDataBuffer& InputSystem::GetDataBuffer(int iWiiMote) const
{
    // A controller past the four is reported, and reads a remote that never moves rather than what lies
    // beyond the buffers.
    static const RemoteDataBuffer s_kIdle;
    return QM_ASSERT(iWiiMote >= 0) && QM_ASSERT(iWiiMote < MAX_NUM_WIIMOTES) ? m_akBuffers[iWiiMote]
                                                                              : s_kIdle;
}
