/*
 * Keeps an ordered list of detail levels and picks one for a given height on screen. SetLODs
 * admits a list only when its heights never rise, which lets SelectLOD stop at the first threshold
 * that is met. A forced level bypasses that search, so SetLODs and ForceLOD both keep the forced
 * index at -1 or inside the list.
 */
#include "engine/render/LODGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

LODGroup::LODGroup() = default;

LODGroup::~LODGroup() = default;

bool LODGroup::SetLODs(std::vector<LOD> lods)
{
    for (size_t i = 0; i < lods.size(); ++i) {
        const float height = lods[i].screenRelativeTransitionHeight;
        // A NaN height fails both comparisons and is refused as well.
        const bool inRange = height >= 0.0f && height <= 1.0f;
        if (!inRange || (i > 0 && height > lods[i - 1].screenRelativeTransitionHeight)) {
            Debug::LogError("LODGroup.SetLODs: level " + std::to_string(i) + " has height " + std::to_string(height)
                + "; heights must lie in 0..1 and never rise from level to level (" + name() + ")");
            return false;
        }
    }
    // Nothing is stored until the whole list has passed, so a refused call leaves the old levels
    // in place.
    m_lods = std::move(lods);
    // A forced level 2 does not survive a new list of two levels.
    if (m_forcedLod >= lodCount())
        m_forcedLod = -1;
    return true;
}

void LODGroup::RecalculateBounds()
{
    bool any = false;
    Bounds world;
    for (const LOD& lod : m_lods) {
        for (const auto& renderer : lod.renderers) {
            if (!renderer)
                continue;
            // The first box is copied, so the default box adds nothing to the result.
            if (!any)
                world = renderer->bounds();
            else
                world.Encapsulate(renderer->bounds());
            any = true;
        }
    }
    if (!any)
        return;
    const Vector3 size = world.size();
    const Vector3 scale = transform().lossyScale();
    // Mirrored axes have negative scale, hence the absolute values. A largest world extent of 6
    // under scale (1, -3, 2) gives size 2.
    const float largestScale = Mathf::Max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
    m_localReferencePoint = transform().InverseTransformPoint(world.center);
    m_size = Mathf::Max({size.x, size.y, size.z}) / (largestScale > 0.0f ? largestScale : 1.0f);
}

void LODGroup::ForceLOD(int index)
{
    if (index < -1 || index >= lodCount()) {
        Debug::LogError("LODGroup.ForceLOD: level " + std::to_string(index) + " does not exist (" + name() + ")");
        return;
    }
    m_forcedLod = index;
}

int LODGroup::SelectLOD(float screenRelativeHeight) const
{
    if (m_forcedLod >= 0)
        return m_forcedLod;
    // With heights 0.6, 0.3 and 0.1, a height of 0.4 gives level 1 and 0.05 gives -1.
    for (int i = 0; i < lodCount(); ++i) {
        if (screenRelativeHeight >= m_lods[static_cast<size_t>(i)].screenRelativeTransitionHeight)
            return i;
    }
    return -1;
}

} // namespace engine
