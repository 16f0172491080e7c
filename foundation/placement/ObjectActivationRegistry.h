#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace foundation {

class ActivationTarget;

// The scene objects that one graphics option switches on and off together. Targets register
// themselves when they wake and leave when they are destroyed, so that a target lost with its
// scene does not linger. Process-wide, main thread only.
class ObjectActivationRegistry {
public:
    ObjectActivationRegistry() = delete;

    // In registration order; the same target may be listed twice.
    static const std::vector<engine::Ref<ActivationTarget>>& Targets();

    static void Register(ActivationTarget& target);
    // Drops every entry of the target.
    static void Unregister(const ActivationTarget& target);
    // Sets the game object of every live target active or inactive, in registration order.
    // Targets that wake or leave during the switch take effect for the next call.
    static void SetActive(bool active);
};

} // namespace foundation
