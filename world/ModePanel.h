#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace world {

// The scene panel shown while the command mode is on.
class ModePanel final : public engine::Behaviour {
public:
    void SetVisible(bool visible) { gameObject().SetActive(visible); }
    bool IsVisible() const { return gameObject().activeSelf(); }
};

} // namespace world
