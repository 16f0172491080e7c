#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace foundation {

// Names the object that the random variant picker switches on together with this variant.
class RandomVariantLink : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Target;
};

} // namespace foundation
