/*
 * Answers bounds queries from the mesh of the filter on the same object.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() = default;

Bounds MeshRenderer::localBounds() const
{
    const auto* filter = GetComponent<MeshFilter>();
    // IsAlive is asked too, because a shared pointer can still hold a destroyed mesh.
    if (!filter || !filter->sharedMesh() || !filter->sharedMesh()->IsAlive())
        return Bounds();
    return filter->sharedMesh()->bounds();
}

} // namespace engine
