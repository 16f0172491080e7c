#pragma once

#include "engine/core/Event.h"

namespace foundation {

// How the foundation hears that the interface shell shows another screen: the shell's screen
// switcher stands behind it. Main thread only.
class IScreenChanges {
public:
    virtual ~IScreenChanges() = default;

    // Raised after every screen change; the argument is true when the screen now shown is the
    // world screen.
    virtual engine::Event<bool>& ScreenChanged() = 0;
};

} // namespace foundation
