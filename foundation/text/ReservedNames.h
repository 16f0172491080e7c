#pragma once

#include <array>
#include <string_view>

namespace foundation {

// The three menu command names that the server menus treat as their own.
class ReservedNames {
public:
    ReservedNames() = delete;

    // In the order they are tried: MenuKeyB, MenuKeyC, MenuKeyA.
    static const std::array<std::string_view, 3>& Names();
    // Exact, case-sensitive match; an empty name is never reserved.
    static bool Contains(std::string_view name);
};

} // namespace foundation
