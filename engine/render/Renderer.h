#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/math/Bounds.h"
#include "engine/render/InstanceTracker.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Material;
class Transform;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes };
enum class ReflectionProbeUsage { Off, BlendProbes, BlendProbesAndSkybox, Simple };

// What every drawn component shares: its materials (one slot per sub-mesh), an optional property
// block applied over them, shadow and sorting switches, and world bounds. The base of
// MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, LineRenderer and ParticleSystemRenderer.
class Renderer : public Component {
public:
    ~Renderer() override;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // Enabled and on an object active in the hierarchy: what a renderer would draw.
    bool isVisible() const;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    // Sets the first slot (making it when there is none); the other slots stay.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of the first material, made on first access (named
    // "<name> (Instance)") and put in the first slot, so that changing it leaves the shared
    // material alone. Null when the first slot is empty.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // material() for every slot.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    // The world box around what this renderer draws: its local bounds through its transform.
    // A renderer with nothing to draw gives a zero-size box at its position.
    virtual Bounds bounds() const;
    // The box in the space of BoundsSpace().
    virtual Bounds localBounds() const { return Bounds(); }

    // Copies the block's values (null clears the renderer's block).
    void SetPropertyBlock(const MaterialPropertyBlock* properties);
    // Fills `destination` with the renderer's values (empty when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& destination) const;
    bool HasPropertyBlock() const { return m_propertyBlock.has_value(); }

    ShadowCastingMode shadowCastingMode() const { return m_shadowCastingMode; }
    void SetShadowCastingMode(ShadowCastingMode mode) { m_shadowCastingMode = mode; }
    bool receiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool receive) { m_receiveShadows = receive; }
    bool allowOcclusionWhenDynamic() const { return m_allowOcclusionWhenDynamic; }
    void SetAllowOcclusionWhenDynamic(bool allow) { m_allowOcclusionWhenDynamic = allow; }
    LightProbeUsage lightProbeUsage() const { return m_lightProbeUsage; }
    void SetLightProbeUsage(LightProbeUsage usage) { m_lightProbeUsage = usage; }
    ReflectionProbeUsage reflectionProbeUsage() const { return m_reflectionProbeUsage; }
    void SetReflectionProbeUsage(ReflectionProbeUsage usage) { m_reflectionProbeUsage = usage; }
    // Higher orders draw later (on top) within a sorting layer.
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int sortingLayerID() const { return m_sortingLayerId; }
    void SetSortingLayerID(int id) { m_sortingLayerId = id; }

    // The world box of a local box under a matrix: the box around the transformed box.
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

protected:
    Renderer();
    // Settings and materials are copied; the copy makes its own material instances.
    Renderer(const Renderer& other) = default;

    virtual const Transform& BoundsSpace() const;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    // The copies this owner made; a copied owner shares the slots and makes its own on first access.
    Transient<InstanceTracker<Material>> m_instances;
    std::optional<MaterialPropertyBlock> m_propertyBlock;
    ShadowCastingMode m_shadowCastingMode = ShadowCastingMode::On;
    LightProbeUsage m_lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage m_reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    int m_sortingOrder = 0;
    int m_sortingLayerId = 0;
    bool m_enabled = true;
    bool m_receiveShadows = true;
    bool m_allowOcclusionWhenDynamic = true;
};

} // namespace engine
