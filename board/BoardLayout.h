#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Transform;
}

namespace board {

class ColliderBoundsHelper;

// The layout component of the board scene's authored layout object: where the layout sits, its
// tile size, the pose of the board model, and the clip areas over which no tile may show.
class BoardLayout : public engine::Behaviour {
public:
    engine::Vector3 origin;
    float tileSize = 2.0f;
    // The posed model: this transform when set, else the layout's first child.
    engine::Ref<engine::Transform> target;
    engine::Vector3 localEuler;
    float uniformScale = 1.0f;
    // Filled on first use from the children (inactive ones included) when empty.
    std::vector<engine::Ref<ColliderBoundsHelper>> clipAreas;

    // The cached clip areas when any is alive, else those found among the children.
    std::vector<ColliderBoundsHelper*> ClipAreas();

    // Local rotation Euler(localEuler) and a uniform scale of at least 0.001.
    void ApplyPose();

    // An authored layout of columns x rows tiles named after their cells, centred on the
    // layout: one root of half-offset rows for the offset-row grid, one square root for the
    // scaled grid.
    static BoardLayout& CreatePrefab(int columns, int rows, float tileSize);
};

} // namespace board
