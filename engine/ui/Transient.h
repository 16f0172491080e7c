#pragma once

#include <utility>

namespace engine {

// A member that an instantiation does not copy: a copied component starts from a fresh value
// (runtime state such as focus, registrations or a running drag stays with the original).
template<typename T>
struct Transient {
    T value {};

    Transient() = default;
    Transient(const Transient&) { }
    Transient& operator=(const Transient&) { return *this; }

    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

} // namespace engine
