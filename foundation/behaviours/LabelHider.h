#pragma once

#include "foundation/behaviours/WorldLabel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace foundation {

// Hides its label; wired to an interface event in the scene.
class LabelHider : public engine::Behaviour {
public:
    engine::Ref<WorldLabel> Label;

    void Hide()
    {
        if (Label)
            Label->Hide();
    }
};

} // namespace foundation
