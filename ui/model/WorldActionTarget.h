#pragma once

#include <string>

namespace ui {

// What the world action popup shows and confirms: one entry of the world controller's object
// table.
struct WorldActionTarget {
    std::string DisplayName;
    // Reported by WorldActionPanel::Confirmed.
    std::string Key;
};

} // namespace ui
