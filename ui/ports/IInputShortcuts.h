#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace ui {

// The two inputs the world and the battle board act on: a left click on the scene (not on the
// interface) and the Escape key. Raised on the main thread.
class IInputShortcuts {
public:
    virtual ~IInputShortcuts() = default;

    // The mouse position in screen pixels (z is 0) at the click.
    virtual engine::Event<engine::Vector3>& Clicked() = 0;
    virtual engine::Event<>& Cancelled() = 0;
};

} // namespace ui
