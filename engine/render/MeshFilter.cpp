/*
 * Makes a filter's own mesh on demand: mesh() fills an empty slot first, then asks the instance
 * tracker for the owned mesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

MeshFilter::MeshFilter() = default;

MeshFilter::~MeshFilter() = default;

std::shared_ptr<Mesh> MeshFilter::mesh()
{
    if (!m_mesh) {
        m_mesh = std::make_shared<Mesh>();
        m_instances->Adopt(m_mesh);
    }
    return m_instances->Own(m_mesh, " Instance");
}

} // namespace engine
