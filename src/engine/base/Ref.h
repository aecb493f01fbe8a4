// Intrusive reference counting. Every counted object is also counted globally, so that a run can prove
// that it released all that it made.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace engine
{

/// Base of everything that a Ref can hold. The object deletes itself when its last Ref goes.
class RefCounted
{
public:
    RefCounted() { s_liveCount.fetch_add(1, std::memory_order_relaxed); }
    /// A copy is a new object: it starts without owners.
    RefCounted(const RefCounted&) : RefCounted() {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() { s_liveCount.fetch_sub(1, std::memory_order_relaxed); }

    void AddRef() const { m_refCount.fetch_add(1, std::memory_order_relaxed); }
    void Release() const;
    int GetRefCount() const { return m_refCount.load(std::memory_order_relaxed); }

    /// How many counted objects exist in the process.
    static int GetLiveCount() { return s_liveCount.load(std::memory_order_relaxed); }

private:
    mutable std::atomic<int> m_refCount = 0;
    static inline std::atomic<int> s_liveCount = 0;
};

/// A counted pointer. It converts to and from a raw pointer, since the count lives in the object.
/// T may be incomplete wherever the pointer is only copied, read or destroyed.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.m_object, other.m_counted) {}
    Ref(Ref&& other) noexcept { Swap(other); }
    template <typename U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.Get())
    {
    }

    ~Ref()
    {
        if (m_counted)
            m_counted->Release();
    }

    Ref& operator=(Ref other) noexcept
    {
        Swap(other);
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void Reset() { *this = Ref(); }

private:
    Ref(T* object, const RefCounted* counted) : m_object(object), m_counted(counted)
    {
        if (m_counted)
            m_counted->AddRef();
    }

    void Swap(Ref& other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const RefCounted* m_counted = nullptr; // the same object; lets headers hold a Ref to a declared class
};

template <typename T, typename... Arguments>
Ref<T> MakeRef(Arguments&&... arguments)
{
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

/// A checked downcast: empty when the object is of another class.
template <typename T, typename U>
Ref<T> DynamicCast(const Ref<U>& object)
{
    return Ref<T>(dynamic_cast<T*>(object.Get()));
}

} // namespace engine
