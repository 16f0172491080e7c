#pragma once

#include "foundation/IGroundTile.h"

#include "engine/core/Behaviour.h"

namespace world {

// A piece of the ground: a component on (or above) a collider of the ground layer. Its kind
// tells the placement lists whether objects may stand on it.
class GroundTile : public engine::Behaviour, public foundation::IGroundTile {
public:
    int Kind() const override { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }

private:
    int m_kind = 0;
};

} // namespace world
