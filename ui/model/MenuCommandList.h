#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The settings asset of the two server-driven menus: the command names they accept from the
// server and the switches that decide whether the list is enforced. The side of every call is
// whether the menu was opened from the battle screen. Comparisons are ordinal (case-sensitive).
struct MenuCommandList {
    // The seventeen command names of the menus, in their default order.
    static std::vector<std::string> DefaultCommandNames();

    std::vector<std::string> commandNames = DefaultCommandNames();
    // When on, the extra check accepts every value.
    bool allowAllExtra = true;
    // The values the extra check accepts while allowAllExtra is off.
    std::vector<std::string> extraNames;
    bool gateWhenBattle = true;
    bool gateOtherwise = true;

    // With the side's gate off every name is listed, the empty one too; otherwise only a
    // non-empty name in commandNames.
    bool IsListed(std::string_view name, bool side) const;
    bool IsExtraAllowed(std::string_view value, bool side) const;
    bool GetGate(bool side) const { return side ? gateWhenBattle : gateOtherwise; }

    static bool Contains(const std::vector<std::string>& names, std::string_view value);
};

} // namespace ui
