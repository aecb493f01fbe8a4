/*
 * Deletes a counted object once its last reference is released.
 */
#include "engine/base/Ref.h"

namespace engine
{

void RefCounted::Release() const
{
    // fetch_sub returns the count before the decrement, so 1 means the last owner.
    if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

} // namespace engine
