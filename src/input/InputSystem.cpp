#include "input/InputSystem.h"

#include "core/framework/QmDebugSystem.h"

const RemoteDataBuffer& InputSystem::GetDataBuffer(int iWiiMote) const
{
    static const RemoteDataBuffer s_kIdle;
    return QM_ASSERT(iWiiMote >= 0) && QM_ASSERT(iWiiMote < MAX_NUM_WIIMOTES) ? m_akBuffers[iWiiMote]
                                                                              : s_kIdle;
}
