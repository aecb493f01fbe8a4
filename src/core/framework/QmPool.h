// A fixed number of items, all made at once, that users take and return without further allocation.
// Taking or returning an item does not reset it.
#pragma once

#include "core/framework/QmDebugSystem.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

template <class T>
class QmPool
{
public:
    explicit QmPool(int iNumItems)
        : m_kItems(QM_ASSERT(iNumItems > 0) ? iNumItems : 0), m_kAvailable(m_kItems.size(), true),
          m_iNumItems(static_cast<int>(m_kItems.size()))
    {
    }

    /// The free item of lowest index, or null when all are in use.
    T* Allocate()
    {
        const auto kFree = std::find(m_kAvailable.begin(), m_kAvailable.end(), true);
        if (kFree == m_kAvailable.end())
            return nullptr;
        *kFree = false;
        return &m_kItems[kFree - m_kAvailable.begin()];
    }

    /// Anything that is not one of the pool's items is ignored.
    void Free(const T* pkItem)
    {
        for (int i = 0; i < m_iNumItems; ++i)
        {
            if (&m_kItems[i] == pkItem)
                m_kAvailable[i] = true;
        }
    }

    bool HasAvailable() const { return GetNumAvailable() > 0; }

    int GetNumAvailable() const
    {
        return static_cast<int>(std::count(m_kAvailable.begin(), m_kAvailable.end(), true));
    }

    /// The item of that index when it is in use, otherwise null.
    T* GetInUseItem(int iItemNum)
    {
        if (!QM_ASSERT((iItemNum >= 0) && (iItemNum < m_iNumItems)) || m_kAvailable[iItemNum])
            return nullptr;
        return &m_kItems[iItemNum];
    }

    /// Every item, free or not, for the owner to prepare.
    std::span<T> GetAllItems() { return m_kItems; }

    /// The items in use, in pool order. Items may be freed during the walk.
    auto GetInUseItems()
    {
        return std::views::iota(0, m_iNumItems) |
               std::views::transform([this](int i) { return GetInUseItem(i); }) |
               std::views::filter(std::identity());
    }

private:
    std::vector<T> m_kItems;
    std::vector<bool> m_kAvailable;
    int m_iNumItems;
};
