#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace foundation {

// Switches on one variant, picked at random when it starts, together with the object that the
// variant's RandomVariantLink names. The ninth variant is the one the scene shows by default:
// it is switched off first (and on again if it is picked).
class RandomVariantActivator : public engine::Behaviour {
public:
    static constexpr std::size_t DefaultVariant = 8;

    // At least nine; with fewer the picker logs an error and changes nothing.
    std::vector<engine::Ref<engine::GameObject>> Variants;

    void Start() override;
};

} // namespace foundation
