#pragma once

#include "engine/core/Object.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {

class RefBase;

// While an instantiation copies a prefab, every Ref that is copied is recorded here, so that a
// Ref into the prefab's own tree can be pointed at the matching object of the copy afterwards.
class CloneScope {
public:
    virtual void Track(RefBase* ref) = 0;
    virtual void Untrack(RefBase* ref) = 0;

protected:
    ~CloneScope() = default;
};

CloneScope*& CurrentCloneScope();

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* object)
        : m_liveness(object ? object->liveness() : nullptr)
        , m_object(object)
    {
    }
    RefBase(const RefBase& other)
        : m_liveness(other.m_liveness)
        , m_object(other.m_object)
    {
        if (auto* scope = CurrentCloneScope())
            scope->Track(this);
    }
    RefBase(RefBase&& other) noexcept
        : m_liveness(std::move(other.m_liveness))
        , m_object(other.m_object)
    {
        other.m_object = nullptr;
        if (auto* scope = CurrentCloneScope())
            scope->Track(this);
    }
    RefBase& operator=(const RefBase& other) = default;
    RefBase& operator=(RefBase&& other) noexcept
    {
        m_liveness = std::move(other.m_liveness);
        m_object = other.m_object;
        other.m_object = nullptr;
        return *this;
    }
    ~RefBase()
    {
        if (auto* scope = CurrentCloneScope())
            scope->Untrack(this);
    }

    Object* GetObject() const { return m_liveness && m_liveness->object ? m_object : nullptr; }
    // The object this handle was made from, alive or not; for identity only, never dereferenced.
    const Object* Identity() const { return m_object; }
    void Retarget(Object* object)
    {
        m_liveness = object ? object->liveness() : nullptr;
        m_object = object;
    }

private:
    std::shared_ptr<Liveness> m_liveness;
    Object* m_object = nullptr;
};

[[noreturn]] inline void DeadRefAccess()
{
    std::fputs("engine: access through a Ref to a destroyed or missing object\n", stderr);
    std::abort();
}

} // namespace detail

// A weak handle to an engine object. It tests false once the object is destroyed, the way a
// destroyed object compares equal to null. Dereferencing a false Ref is a programming error.
template<typename T>
class Ref : private detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* object)
        : RefBase(static_cast<Object*>(const_cast<std::remove_const_t<T>*>(object)))
    {
    }
    Ref(T& object)
        : Ref(&object)
    {
    }
    template<typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)
        : RefBase(static_cast<const RefBase&>(other))
    {
    }
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const { return static_cast<T*>(GetObject()); }
    explicit operator bool() const { return GetObject() != nullptr; }
    T* operator->() const
    {
        T* object = get();
        if (!object)
            detail::DeadRefAccess();
        return object;
    }
    T& operator*() const { return *operator->(); }

    // A handle of a derived or related type when the object is one, else an empty handle.
    template<typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    using RefBase::Identity;

    // Equal when both name the same object, or both are missing or destroyed.
    template<typename U>
    bool operator==(const Ref<U>& other) const
    {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    template<typename U>
    friend class Ref;
};

} // namespace engine
