#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Renderer;

// One level of detail: shown while the group's height on screen, as a fraction of the screen
// height, is at least screenRelativeTransitionHeight (and below the previous level's).
struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    float fadeTransitionWidth = 0.0f;
    std::vector<Ref<Renderer>> renderers;

    LOD() = default;
    LOD(float screenRelativeHeight, std::vector<Ref<Renderer>> levelRenderers)
        : screenRelativeTransitionHeight(screenRelativeHeight)
        , renderers(std::move(levelRenderers))
    {
    }
};

// Levels of detail of an object, finest first. The group's size and reference point are in its
// own space and give its height on screen.
class LODGroup : public Component {
public:
    LODGroup();
    ~LODGroup() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    int lodCount() const { return static_cast<int>(m_lods.size()); }
    const std::vector<LOD>& GetLODs() const { return m_lods; }
    // Refused with a logged error unless every height lies in 0..1 and no level's height is above
    // the one before (equal heights are kept; the first of them wins in SelectLOD).
    bool SetLODs(std::vector<LOD> lods);

    // Fits the reference point and size to the world bounds of every live renderer of the levels;
    // without one nothing changes.
    void RecalculateBounds();
    float size() const { return m_size; }
    void SetSize(float size) { m_size = Mathf::Max(size, 0.0f); }
    Vector3 localReferencePoint() const { return m_localReferencePoint; }
    void SetLocalReferencePoint(Vector3 point) { m_localReferencePoint = point; }

    // Shows the level whatever the distance; -1 goes back to choosing by height. Other indexes
    // outside the levels are refused with a logged error.
    void ForceLOD(int index);
    int forcedLOD() const { return m_forcedLod; }
    // The level shown at that screen-relative height, or -1 when the group is culled.
    int SelectLOD(float screenRelativeHeight) const;

private:
    std::vector<LOD> m_lods;
    Vector3 m_localReferencePoint;
    float m_size = 1.0f;
    int m_forcedLod = -1;
    bool m_enabled = true;
};

} // namespace engine
