#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace world {

// A world object that answers a click itself: the world raises Clicked and does nothing else
// with the click.
class ClickableObject final : public engine::Behaviour {
public:
    engine::Event<> Clicked;
};

} // namespace world
