#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace foundation {

// Switches its target on; wired to an interface event in the scene.
class ShowTarget : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Target;

    void Show()
    {
        if (Target)
            Target->SetActive(true);
    }
};

} // namespace foundation
