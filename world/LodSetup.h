#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class LODGroup;
class Renderer;
} // namespace engine

namespace world {

// Fills a prop's two level-of-detail groups, one level per renderer, finest first. The first
// level takes 1/n of the screen height and every later level half of the one before, so that each
// level is reachable.
class LodSetup : public engine::Behaviour {
public:
    engine::Ref<engine::LODGroup> firstGroup;
    engine::Ref<engine::LODGroup> secondGroup;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // One level of the second group per renderer.
    std::vector<engine::Ref<engine::Renderer>> secondSet;

    // Without all levels, at most two levels a group.
    void Build(bool allLevels);

    // The transition heights of n levels: 1/n first, strictly decreasing.
    static std::vector<float> TransitionHeights(int levels);
};

} // namespace world
