#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/core/Transient.h"

namespace battle {

// A board object on the flat board: a button that reports its clicks from its start on.
class ObjectTokenView final : public engine::Behaviour {
public:
    engine::Event<> Clicked;

    void Start() override;
    void SetPosition(engine::Vector2 position);
};

} // namespace battle
