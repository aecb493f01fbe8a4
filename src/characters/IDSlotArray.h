// A small fixed set of collision ids: the things that a character passes through for the time being.
#pragma once

#include <array>
#include <cstdint>

class IDSlotArray
{
public:
    static constexpr int NUM_SLOTS = 12;
    static constexpr int FREE = -1;

    IDSlotArray() { Clear(); }

    /// The slot that holds the id, or null. Asking for FREE when every slot is taken is reported.
    int16_t* FindCollisionSlot(int iID);
    bool Contains(int iID) const;
    /// Adds the id unless it is there already; reported and dropped when the set is full.
    void AddID(int iID);
    void RemoveID(int iID);
    void Clear() { m_aiIDs.fill(FREE); }

private:
    std::array<int16_t, NUM_SLOTS> m_aiIDs;
};
