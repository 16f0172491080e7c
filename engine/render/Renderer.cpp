/*
 * Implements what drawn components share: material slots, per-renderer material copies, the
 * property block and world bounds. Shared accessors work on the slots directly, while material()
 * and materials() go through m_instances, which swaps a slot's material for this renderer's own
 * copy.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

bool Renderer::isVisible() const { return m_enabled && gameObject().activeInHierarchy(); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_materials = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const
{
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_materials.empty())
        m_materials.push_back(std::move(material));
    else
        m_materials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::material()
{
    return m_materials.empty() ? nullptr : m_instances->Own(m_materials.front(), " (Instance)");
}

std::vector<std::shared_ptr<Material>> Renderer::materials()
{
    std::vector<std::shared_ptr<Material>> result;
    // The slot is taken by reference so that Own can put the copy back into m_materials.
    for (auto& slot : m_materials)
        result.push_back(m_instances->Own(slot, " (Instance)"));
    return result;
}

const Transform& Renderer::BoundsSpace() const { return transform(); }

// Both calls are virtual, so a derived renderer can change the box, the space it is measured in,
// or both.
Bounds Renderer::bounds() const { return TransformBounds(localBounds(), BoundsSpace().localToWorldMatrix()); }

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& m)
{
    // Each world extent is the sum of the local extents projected through the absolute matrix.
    const Vector3 e = local.extents;
    // With a quarter turn about z, m01 is -1 and m10 is 1, so extents (2, 1, 0) become (1, 2, 0).
    // Without the absolute values the x extent would come out as -1.
    const Vector3 extents {Mathf::Abs(m.m00) * e.x + Mathf::Abs(m.m01) * e.y + Mathf::Abs(m.m02) * e.z,
        Mathf::Abs(m.m10) * e.x + Mathf::Abs(m.m11) * e.y + Mathf::Abs(m.m12) * e.z,
        Mathf::Abs(m.m20) * e.x + Mathf::Abs(m.m21) * e.y + Mathf::Abs(m.m22) * e.z};
    Bounds world;
    // Translation enters through the centre alone; the extents depend on rotation and scale.
    world.center = m.MultiplyPoint3x4(local.center);
    world.extents = extents;
    return world;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* properties)
{
    if (properties)
        m_propertyBlock = *properties;
    else
        m_propertyBlock.reset();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& destination) const
{
    destination = m_propertyBlock ? *m_propertyBlock : MaterialPropertyBlock();
}

} // namespace engine
