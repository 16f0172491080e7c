#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
}

namespace battle {

// A unit on the flat board: a button, and a marker child shown for marked units.
class UnitTokenView final : public engine::Behaviour {
public:
    engine::Event<> Clicked;
    engine::Ref<engine::GameObject> Marker;

    // Shows or hides the marker, then adds one click listener to the object's Button.
    void Init(bool showMarker);

private:
    engine::Transient<bool> m_listening;
};

} // namespace battle
