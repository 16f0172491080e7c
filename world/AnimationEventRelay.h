#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace world {

// Lets other behaviours hear what happens to its object: raised when the object is clicked in
// the world and when one of its animations fires its event.
class AnimationEventRelay : public engine::Behaviour {
public:
    // A copy has no listeners of its own.
    engine::Event<> Triggered;

    // The object was clicked.
    void OnClicked() { Triggered.Raise(); }
    // An animation event of the object's animations.
    void OnAnimationEvent() { Triggered.Raise(); }
};

} // namespace world
