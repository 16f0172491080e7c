#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Transform;

// Draws a mesh deformed by a list of bone transforms. Its bounds are a box relative to the root
// bone (or to its own transform without one), taken from the mesh when the mesh is set.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    // Also sets localBounds to the mesh's bounds.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::vector<Ref<Transform>>& bones() const { return m_bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_bones = std::move(bones); }
    const Ref<Transform>& rootBone() const { return m_rootBone; }
    void SetRootBone(Ref<Transform> bone) { m_rootBone = std::move(bone); }
    bool updateWhenOffscreen() const { return m_updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update) { m_updateWhenOffscreen = update; }

    Bounds localBounds() const override { return m_localBounds; }
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }

protected:
    const Transform& BoundsSpace() const override;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    Bounds m_localBounds;
    bool m_updateWhenOffscreen = false;
};

} // namespace engine
