#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Container;

namespace detail {

// Resolves for Lazy without making this header depend on the container's.
void* ResolveForLazy(Container& container, const std::type_info& type, std::string_view id);

template<typename>
struct IsLazy : std::false_type { };

} // namespace detail

// A dependency resolved on first use, not when the holder is built. It breaks construction
// cycles and defers creating costly services. It must not outlive its container.
template<typename T>
class Lazy {
public:
    // Empty, to be assigned from a Construct parameter; using it empty is a programming error.
    Lazy() = default;
    explicit Lazy(Container& container, std::string id = {})
        : m_container(&container)
        , m_id(std::move(id))
    {
    }

    T& get() const
    {
        assert(m_container && "an empty Lazy was used");
        if (!m_value)
            m_value = static_cast<T*>(detail::ResolveForLazy(*m_container, typeid(T), m_id));
        return *m_value;
    }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    bool resolved() const { return m_value != nullptr; }

private:
    Container* m_container = nullptr;
    std::string m_id;
    mutable T* m_value = nullptr;
};

namespace detail {

template<typename T>
struct IsLazy<Lazy<T>> : std::true_type { };

} // namespace detail

} // namespace engine
