/*
 * Keeps collision ids in fixed slots where FREE marks an empty one, so removing an id simply opens
 * its slot for a later AddID.
 */
#include "characters/IDSlotArray.h"

#include "core/framework/QmDebugSystem.h"

#include <algorithm>

int16_t* IDSlotArray::FindCollisionSlot(int iID)
{
    // Searched from the back, so AddID takes the last free slot first.
    const auto kSlot = std::find(m_aiIDs.rbegin(), m_aiIDs.rend(), iID);
    if (kSlot != m_aiIDs.rend())
        return &*kSlot;
    if (iID == FREE)
        QM_REPORT("Overflowed Slot array with ID %d (max elements = %d)\n", iID, NUM_SLOTS);
    return nullptr;
}

bool IDSlotArray::Contains(int iID) const
{
    return std::ranges::find(m_aiIDs, iID) != m_aiIDs.end();
}

void IDSlotArray::AddID(int iID)
{
    if (Contains(iID))
        return;
    int16_t* piSlot = FindCollisionSlot(FREE);
    if (QM_ASSERT(piSlot))
        *piSlot = static_cast<int16_t>(iID);
}

void IDSlotArray::RemoveID(int iID)
{
    std::ranges::replace(m_aiIDs, iID, FREE);
}
