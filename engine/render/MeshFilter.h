#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/render/InstanceTracker.h"

#include <memory>

namespace engine {

class Mesh;

// Hands a mesh to the MeshRenderer beside it.
class MeshFilter : public Component {
public:
    MeshFilter();
    ~MeshFilter() override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // This filter's own copy of the mesh, made on first access (an empty mesh when there is
    // none), so that editing it leaves the shared mesh alone.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

private:
    std::shared_ptr<Mesh> m_mesh;
    // The copies this owner made; a copied owner shares the slots and makes its own on first access.
    Transient<InstanceTracker<Mesh>> m_instances;
};

} // namespace engine
