#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"


namespace world {

class AnimationEventRelay;

// A clickable object of the world that the player switches on and off; each switch is reported
// through Toggled with the new state.
class ToggleObject : public engine::Behaviour {
public:

    engine::Event<ToggleObject&, bool> Toggled;

    // Stores the id, moves the object there, turns it by the angle (degrees about the vertical
    // axis) and listens to the relay on its object.
    void Init(int id, engine::Vector3 position, float angle);
    void Toggle();

    int Id() const { return m_id; }
    bool State() const { return m_state; }

    // A clickable cube with its relay.
    static ToggleObject& CreatePrefab();

private:
    int m_id = 0;
    bool m_state = false;
    engine::Subscriptions m_subscriptions;
};

} // namespace world
