/*
 * Gives each renderer its own level in a group, with heights from TransitionHeights, then has the
 * group recompute its bounds.
 */
#include "world/LodSetup.h"

#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace world {

namespace {

void Fill(engine::LODGroup& group, const std::vector<engine::Ref<engine::Renderer>>& renderers, bool allLevels)
{
    // With four renderers and allLevels off, only the first two get a level, at heights 0.5 and
    // 0.25.
    const int levels = allLevels ? static_cast<int>(renderers.size()) : std::min(static_cast<int>(renderers.size()), 2);
    const std::vector<float> heights = LodSetup::TransitionHeights(levels);
    std::vector<engine::LOD> lods;
    for (int i = 0; i < levels; ++i)
        lods.emplace_back(heights[static_cast<std::size_t>(i)], std::vector<engine::Ref<engine::Renderer>> { renderers[static_cast<std::size_t>(i)] });
    group.SetLODs(std::move(lods));
    group.RecalculateBounds();
}

} // namespace

std::vector<float> LodSetup::TransitionHeights(int levels)
{
    std::vector<float> heights;
    // Zero levels must not divide by zero. Three levels give about 0.333, 0.167 and 0.083.
    float height = levels > 0 ? 1.0f / static_cast<float>(levels) : 0.0f;
    for (int i = 0; i < levels; ++i, height *= 0.5f)
        heights.push_back(height);
    return heights;
}

void LodSetup::Build(bool allLevels)
{
    // One empty list is no reason to stop: its group is then filled with no levels.
    if (renderers.empty() && secondSet.empty())
        return;
    if (firstGroup)
        Fill(*firstGroup, renderers, allLevels);
    if (secondGroup)
        Fill(*secondGroup, secondSet, allLevels);
}

} // namespace world
