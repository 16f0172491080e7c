/*
 * Takes the renderer's bounds from its mesh and picks the transform they are relative to.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_mesh = std::move(mesh);
    // Overwrites bounds set earlier through SetLocalBounds; a null mesh leaves the old ones.
    if (m_mesh)
        m_localBounds = m_mesh->bounds();
}

const Transform& SkinnedMeshRenderer::BoundsSpace() const
{
    return m_rootBone ? *m_rootBone : transform();
}

} // namespace engine
