#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace engine {

// A string usable as a template argument: Id<Anchor, "spawn">.
template<size_t N>
struct FixedString {
    char chars[N] {};

    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

// A Construct parameter that asks for the binding of T made WithId(Name):
//   void Construct(Id<WorldAnchor, "north"> anchor);
// The name must be a literal or a constexpr char array; ids only known at run time go through
// FromMethod and Container::Resolve<T>(id).
template<typename T, FixedString Name>
class Id {
public:
    using ValueType = T;
    static constexpr std::string_view name = Name.view();

    explicit Id(T& value)
        : m_value(&value)
    {
    }

    T& get() const { return *m_value; }
    T& operator*() const { return *m_value; }
    T* operator->() const { return m_value; }
    operator T&() const { return *m_value; }

private:
    T* m_value;
};

namespace detail {

template<typename>
struct IsId : std::false_type { };
template<typename T, FixedString Name>
struct IsId<Id<T, Name>> : std::true_type { };

} // namespace detail

} // namespace engine
