#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {
class Material;
}

namespace board {

// Forces one material onto every renderer of its object and children, in every material slot.
class MaterialOverride : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> material;

    void Start() override { Apply(); }
    // Nothing without a material.
    void Apply() const;
};

} // namespace board
