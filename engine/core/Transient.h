#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// A member that a copy does not take: a copied component (an instantiated prefab) starts from a
// fresh value. For what a clone must not share with its original: services given by Construct,
// built rows, running handles, registrations. A component whose other members all copy keeps a
// defaulted copy constructor. Reads and writes go through like the plain member's. Copying the
// wrapper itself gives T{} too, so take the value where a copy is meant: `auto x = *m_member;`
// and `[x = m_member.value]`, never `auto x = m_member;` or `[x = m_member]`.
template<typename T>
struct Transient {
    T value {};

    // No constructor from a value: a copy gives T{}, so the member's starting value is T{} too
    // (group members with other starting values in a struct with initialisers and wrap that).
    Transient() = default;
    Transient(const Transient&) { }
    // Deleted so that `m_a = m_b` between two members cannot silently do nothing.
    Transient& operator=(const Transient&) = delete;

    Transient& operator=(const T& newValue)
    {
        value = newValue;
        return *this;
    }
    Transient& operator=(T&& newValue)
    {
        value = std::move(newValue);
        return *this;
    }

    operator T&() { return value; }
    operator const T&() const { return value; }
    explicit operator bool() const
        requires(!std::is_same_v<T, bool> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(value);
    }

    // A pointer or handle member (a raw pointer, Ref, shared_ptr) is reached through (`m_connection->Send(...)`, `*m_connection`);
    // any other member's value is `*m_rows` (or `m_rows->size()`).
    decltype(auto) operator->()
    {
        if constexpr (IsPointerLike)
            return (value);
        else
            return &value;
    }
    decltype(auto) operator->() const
    {
        if constexpr (IsPointerLike)
            return (value);
        else
            return &value;
    }
    decltype(auto) operator*()
    {
        if constexpr (IsPointerLike)
            return *value;
        else
            return (value);
    }
    decltype(auto) operator*() const
    {
        if constexpr (IsPointerLike)
            return *value;
        else
            return (value);
    }

private:
    static constexpr bool IsPointerLike = std::is_pointer_v<T> || requires(T& v) {
        v.operator->();
        v.get();
    };
};

} // namespace engine
