#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// Marks its game object as one that ObjectActivationRegistry switches: it registers when it wakes
// and unregisters when it is destroyed.
class ActivationTarget : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace foundation
