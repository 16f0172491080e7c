#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace world {

// The player's input to the world itself: a left click (at its screen point, not over the
// interface) and a request to quit (the escape key). The world controller gives them their meaning.
class WorldInput final : public engine::Behaviour {
public:
    engine::Event<engine::Vector3> Clicked;
    engine::Event<> QuitRequested;

    void Update() override;
};

} // namespace world
