#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Random.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace foundation {

// Generic list helpers over any random-access list with size(), operator[] and erase.
class ListExtensions {
public:
    ListExtensions() = delete;

    // Forward Fisher-Yates on the engine's global random state: for each index i but the last,
    // swaps it with a random index in [i, count). Draws count - 1 numbers; none for 0 or 1 elements.
    template<typename List>
    static List& Shuffle(List& list)
    {
        const auto count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Range(i, count);
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }

    // Removes every null element, from the last index down, so the others keep their order.
    // A Ref to an object that was destroyed is not null here: only an empty handle is.
    template<typename List>
    static void RemoveNulls(List& list)
    {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (IsNull(list[i]))
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

private:
    template<typename T>
    static bool IsNull(T* pointer) { return pointer == nullptr; }
    template<typename T>
    static bool IsNull(const std::shared_ptr<T>& pointer) { return pointer == nullptr; }
    template<typename T>
    static bool IsNull(const std::unique_ptr<T>& pointer) { return pointer == nullptr; }
    template<typename T>
    static bool IsNull(const std::optional<T>& value) { return !value.has_value(); }
    template<typename T>
    static bool IsNull(const engine::Ref<T>& ref) { return ref.Identity() == nullptr; }
};

} // namespace foundation
